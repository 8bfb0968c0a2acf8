import QtQuick
import QtQuick.Layouts
import Tillora.Shell
import Tillora.Toolkit

Page {
    readonly property alias logic: profile

    component Detail: RowLayout {
        property alias iconName: badge.iconName
        property alias text: value.text

        spacing: Theme.spaceM

        IconBadge { id: badge }
        Paragraph { id: value; Layout.fillWidth: true }
    }

    active: false

    ProfilePanelLogic { id: profile }
    PageHeader { title: "Profile"; onBack: profile.CloseProfilePanel() }

    IconBadge { text: profile.initials; size: 96; radius: size / 2; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.spaceL }
    Paragraph {
        text: profile.nameText
        font: Theme.display
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceL
    }

    Surface {
        Layout.fillWidth: true

        contentItem: ColumnLayout {
            spacing: Theme.spaceM

            Detail { iconName: "badge"; text: profile.usermname }
            Divider {}
            Detail { iconName: "mail"; text: profile.email }
        }
    }

    Item { Layout.fillHeight: true }
}
