import QtQuick
import QtQuick.Layouts
import Tillora.Tasks
import Tillora.Toolkit

// What can be done with the open task, above a row of shortcuts.
Sheet {
    id: root

    required property StepManagerUI steps
    readonly property alias bottomBar: bar

    signal dashboardRequested
    signal notesRequested
    signal calendarRequested

    function open() {
        show(menu);
    }
    function addSubtask() {
        subtaskAction.HandleClick();
    }

    component Shortcut: Tappable {
        id: shortcut

        property string iconName

        verticalPadding: Theme.spaceS
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        contentItem: ColumnLayout {
            spacing: 2

            Icon { name: shortcut.iconName; color: Theme.textMuted; Layout.alignment: Qt.AlignHCenter }
            Label { text: shortcut.text; font: Theme.caption; muted: true; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        }
    }

    SheetPage {
        id: menu

        title: "Task options"

        TaskDetailsBottomNavigationBarLogic { id: bar }
        ButtonNotImplementedYet { id: templates }
        ActionRow { iconName: "playlist_add"; text: "Add Step"; ButtonAddStep { stepManager: root.steps } }
        ActionRow { iconName: "account_tree"; text: "Add Subtask"; ButtonAddSubtask { id: subtaskAction } }
        ActionRow { iconName: "delete"; text: "Delete Task"; destructive: true; ButtonDeleteTask {} }
        Item { width: 1; height: Theme.spaceS }
        Divider { width: parent.width }
        Item { width: 1; height: Theme.spaceS }
        RowLayout {
            width: parent.width
            spacing: 0

            Shortcut { text: "Dashboard"; iconName: "dashboard"; onClicked: { root.hide(); root.dashboardRequested(); } }
            Shortcut { text: "Notes"; iconName: "forum"; onClicked: { root.hide(); root.notesRequested(); } }
            Shortcut { text: "Add task"; iconName: "add_task"; visible: bar.addTaskButton; onClicked: { root.hide(); bar.AddTaskButtonClicked(); } }
            Shortcut { text: "Calendar"; iconName: "event"; onClicked: { root.hide(); root.calendarRequested(); } }
            Shortcut { text: "Templates"; iconName: "content_copy"; onClicked: templates.HandleClick() }
        }
    }
}
