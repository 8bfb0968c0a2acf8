import QtQuick
import Tillora.Toolkit

PickerPage {
    readonly property alias manager: logic

    title: "Labels"
    emptyText: "No labels yet"
    list: logic

    LabelsListViewManager { id: logic; defaultLabelIcon: "label"; selectionMode: ListViewManager.Multiple }
}
