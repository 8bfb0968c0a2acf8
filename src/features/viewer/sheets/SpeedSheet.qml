import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit
import Tillora.Viewer

ViewerSheet {
    id: root

    readonly property ModelViewerSettingsPanel settings: logic as ModelViewerSettingsPanel

    title: "Navigation speed"
    hint: "Drag to orbit, pinch or scroll to zoom, and pan with two fingers or the right button."

    component SpeedSlider: ColumnLayout {
        id: row

        property string text
        property int decimals: 1
        property alias from: slider.from
        property alias to: slider.to
        property alias value: slider.value

        signal moved(real speed)

        x: Theme.spaceM
        width: parent.width - 2 * x
        spacing: 0

        RowLayout {
            Layout.topMargin: Theme.spaceS

            Label { text: row.text; Layout.fillWidth: true }
            Label { text: slider.value.toFixed(row.decimals); font: Theme.label; color: Theme.accent }
        }
        Slider {
            id: slider
            from: 0.1
            stepSize: Math.pow(10, -row.decimals)
            snapMode: Slider.SnapAlways
            Accessible.name: row.text + " speed"
            Layout.fillWidth: true
            onMoved: row.moved(value)
        }
    }

    SpeedSlider { text: "Rotation"; to: 5; value: root.settings.rotationSpeedSlider; onMoved: speed => root.settings.rotationSpeedSlider = speed }
    SpeedSlider { text: "Zoom"; to: 15; value: root.settings.zoomSpeedSlider; onMoved: speed => root.settings.zoomSpeedSlider = speed }
    SpeedSlider {
        text: "Pan"
        from: 1
        to: 100
        decimals: 0
        value: root.settings.panSpeedSlider
        onMoved: speed => root.settings.panSpeedSlider = speed
    }
}
