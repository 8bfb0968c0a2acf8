import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Shell
import Tillora.Toolkit
import Tillora.Widgets

// The drawer with the user's organizations, and the scrim behind it.
Item {
    id: root

    readonly property alias menu: logic
    // Has the keyboard focus back when the menu closes after the keyboard was used in it.
    property Item opener

    anchors.fill: parent

    Item { id: safeArea }
    UISafezoneFormatter { rectTransform: safeArea; topOffset: 0; bottomOffset: 0; leftOffset: 0; rightOffset: 0 }

    Rectangle {
        id: blockingPanel
        anchors.fill: parent
        color: Theme.scrim
        opacity: panel.opacity
        visible: opacity > 0

        InputBlocker { visible: logic.isOpen; onClicked: logic.CloseMenu() }
        BackHandler { visible: logic.isOpen; onBack: logic.CloseMenu() }
    }

    Panel {
        id: panel
        width: Math.min(340, root.width - Theme.target - Theme.spaceL)
        height: root.height

        PositionAnimator { startPosition: Qt.point(-panel.width, 0); duration: 0.25; easeType: Easing.OutCubic }
        AlphaAnimator { duration: 0.25; easeType: Easing.OutCubic }
        HamburgerMenu { id: logic }
        FocusLoan { scope: contentPanel; shown: logic.isOpen && contentPanel.visible; fallback: root.opener }

        Rectangle {
            id: contentPanel
            x: -radius // the corners on the left lie outside the window
            width: panel.width + radius
            height: panel.height
            radius: Theme.radiusL
            color: Theme.surface
            visible: panel.opacity > 0

            TabFence {}

            InputBlocker {
                DragHandler {
                    readonly property real distance: centroid.scenePosition.x - centroid.scenePressPosition.x

                    target: null
                    yAxis.enabled: false
                    onActiveChanged: {
                        if (!active)
                            return logic.EndMenuDrag();
                        logic.BeginMenuDrag(contentScrollView.contains(contentScrollView.mapFromItem(null, centroid.scenePressPosition)));
                        logic.DragMenu(distance);
                    }
                    onDistanceChanged: if (active) logic.DragMenu(distance)
                }
            }

            ColumnLayout {
                anchors { fill: parent; margins: Theme.spaceL; topMargin: 0; leftMargin: contentPanel.radius + Theme.spaceL }
                anchors.bottomMargin: Theme.spaceL + root.height - safeArea.y - safeArea.height
                spacing: Theme.spaceM

                RowLayout {
                    spacing: Theme.spaceS
                    Layout.fillHeight: false
                    Layout.preferredHeight: Theme.headerHeight

                    LeafLogo { Layout.preferredWidth: 36; Layout.preferredHeight: 36; Accessible.ignored: true }
                    Label { text: "Tillora"; font: Theme.title; Layout.fillWidth: true }
                    IconButton {
                        text: "Close menu"
                        iconName: "menu_open"
                        iconColor: Theme.textMuted
                        Layout.rightMargin: -Theme.spaceS
                        onClicked: logic.ToggleMenu()
                    }
                }

                Label { text: "Your organizations"; font: Theme.label; muted: true }
                EmptyState { iconName: "domain"; text: "You are not in an organization yet."; visible: logic.organizationCards.count === 0 }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ScrollView {
                        id: contentScrollView
                        width: parent.width
                        height: Math.min(parent.height, Math.max(organizationCardContainer.height, 1))

                        CardList {
                            id: organizationCardContainer
                            width: parent.width
                            spacing: Theme.spaceS
                            model: logic.organizationCards
                            delegate: OrganizationCard {}
                        }
                    }
                }

                Button {
                    id: addOrganizationBox
                    text: "Add organization"
                    iconName: "add"
                    kind: Button.Secondary
                    Layout.fillWidth: true
                    onClicked: logic.OpenCreateJoinOrganizationScreen()
                }
            }
        }
    }
}
