import QtQuick
import Tillora.Toolkit

PickerPage {
    readonly property alias manager: logic

    title: "Priorities"
    list: logic

    PriorityMultipleListViewManager { id: logic; selectionMode: ListViewManager.Multiple }
}
