import QtQuick
import Tillora.Toolkit

PickerPage {
    readonly property alias manager: logic

    title: "Compare Sensors"
    emptyText: "No other sensors"
    list: logic

    SensorCompareListViewManager { id: logic; defaultSensorIcon: "sensors"; selectionMode: ListViewManager.Multiple }
}
