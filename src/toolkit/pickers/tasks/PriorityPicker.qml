import QtQuick
import Tillora.Toolkit

PickerPage {
    readonly property alias manager: logic

    title: "Priority"
    list: logic

    PriorityListViewManager { id: logic }
}
