import QtQuick

PickerPage {
    readonly property alias manager: logic

    title: "Assignee"
    emptyText: "No members yet"
    list: logic

    AssigneeListViewManager { id: logic; defaultUserIcon: "person" }
}
