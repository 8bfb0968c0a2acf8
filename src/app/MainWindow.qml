import QtQuick
import Tillora.Toolkit
import Tillora.Widgets

Window {
    readonly property Item stage: scenes

    width: 412
    height: 892
    minimumWidth: 340
    minimumHeight: 560
    visible: true
    title: "Tillora"
    color: Theme.background

    StageItem {
        id: scenes
        anchors.fill: parent

        Item {
            id: sheets
            anchors.fill: parent
            z: Theme.layerSheets
            Component.onCompleted: Stage.sheetLayer = sheets
        }
    }
    Item {
        id: toasts
        anchors.fill: parent
        z: Theme.layerAboveBrowser
        Component.onCompleted: Stage.toastLayer = toasts
    }
}
