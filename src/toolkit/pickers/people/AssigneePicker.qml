import QtQuick
import Tillora.Toolkit

PickerPage {
    readonly property alias manager: logic

    title: "Assignee"
    emptyText: "No members yet"
    list: logic

    AssigneeListViewManager { id: logic; defaultUserIcon: "person" }
}
