import QtQuick

PickerPage {
    readonly property alias manager: logic

    title: "Priority"
    list: logic

    PriorityListViewManager { id: logic }
}
