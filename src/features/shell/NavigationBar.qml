import QtQuick
import QtQuick.Layouts
import Tillora.Shell
import Tillora.Toolkit

Rectangle {
    id: root

    component Destination: Tappable {
        id: button

        required property int destination
        required property string iconName
        readonly property bool selected: enabled && logic.selected === destination
        readonly property color tone: selected ? Theme.accent : Theme.textMuted

        enabled: logic.hasOrganization
        Accessible.role: Accessible.PageTab
        Accessible.selected: selected
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1

        contentItem: Item {
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 3

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 58
                    height: 30
                    radius: height / 2
                    color: Theme.tint(Theme.accent, button.selected ? 0.18 : 0)

                    Behavior on color { ColorAnimation { duration: Theme.quick } }

                    Icon { anchors.centerIn: parent; name: button.iconName; color: button.tone }
                }
                Label { width: parent.width; text: button.text; font: Theme.caption; color: button.tone; horizontalAlignment: Text.AlignHCenter }
            }
        }
    }

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: Theme.navBarHeight
    color: Theme.surface

    BottomNavBar { id: logic }
    InputBlocker {}
    Divider { width: parent.width }

    RowLayout {
        anchors.centerIn: parent
        width: Math.min(root.width - Theme.spaceL, 560)
        height: root.height - Theme.spaceS
        spacing: Theme.spaceXS

        Destination {
            id: organizationButton
            text: "Organization"
            iconName: "domain"
            destination: BottomNavBar.Organization
            onClicked: logic.OpenOrganizationScene()
        }
        Destination {
            id: tasksButton
            text: "Tasks"
            iconName: "assignment"
            destination: BottomNavBar.Tasks
            visible: logic.tasksButton
            onClicked: logic.OpenTasksScene()
        }
        Destination {
            id: arButton
            text: "AR"
            iconName: "view_in_ar"
            destination: BottomNavBar.AR
            onClicked: logic.OpenARScene()
        }
        Destination {
            id: aiChatButton
            text: "AI Chat"
            iconName: "auto_awesome"
            destination: BottomNavBar.AIChat
            enabled: true
            onClicked: logic.OpenAIChatScene()
        }
    }
}
