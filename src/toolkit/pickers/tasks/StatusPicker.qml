import QtQuick
import Tillora.Toolkit

PickerPage {
    readonly property alias manager: logic

    title: "Status"
    emptyText: "No statuses yet"
    list: logic

    StatusListViewManager { id: logic; defaultIcon: "donut_large" }
}
