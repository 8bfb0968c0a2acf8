import QtQuick
import Tillora.Toolkit

PickerPage {
    readonly property alias manager: logic

    title: "Attribute"
    emptyText: "No attributes"
    list: logic

    SensorAttributeListViewManager { id: logic; defaultAttributeIcon: "show_chart" }
}
