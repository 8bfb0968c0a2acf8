import QtQuick
import QtQuick.Layouts
import Tillora.Shell
import Tillora.Toolkit

// The bar at the top. Over the model viewer only the account button is left of it.
Item {
    id: root

    required property OverlaySceneLogic logic
    readonly property alias menuButton: hamburgerMenuButton

    signal menuClicked
    signal accountClicked

    width: parent.width
    height: Theme.headerHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        visible: root.logic.hamburgerButtonContainer

        InputBlocker {}
        Divider { anchors.bottom: parent.bottom; width: parent.width }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.spaceXS; rightMargin: account.width + Theme.spaceL }
            spacing: Theme.spaceXS

            IconButton { id: hamburgerMenuButton; text: "Menu"; iconName: "menu"; onClicked: root.menuClicked() }

            ColumnLayout {
                spacing: 0

                Label { text: "Tillora"; font: Theme.heading; Layout.fillWidth: true }
                Label { text: root.logic.organizationNameText; font: Theme.caption; muted: true; visible: text !== ""; Layout.fillWidth: true }
            }
        }
    }

    Card {
        id: account
        anchors { right: parent.right; rightMargin: Theme.spaceM; verticalCenter: parent.verticalCenter }
        text: "Account"
        padding: 6
        rightPadding: 2
        onClicked: root.accountClicked()

        contentItem: RowLayout {
            spacing: 0

            OrganizationIcon {
                organization: root.logic
                size: 36

                Icon { anchors.centerIn: parent; name: "person"; size: 22; color: Theme.accent; visible: root.logic.organizationNameText === "" }
            }
            Icon { name: "more_vert"; size: 22; color: Theme.textMuted }
        }
    }
}
