import QtQuick
import QtQuick.Templates as T

T.Slider {
    id: root

    implicitWidth: 200
    implicitHeight: Theme.target
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: ProgressBar {
        x: root.leftPadding
        y: (root.height - height) / 2
        width: root.availableWidth
        height: implicitHeight
        value: root.position
        Accessible.ignored: true
    }
    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: (root.height - height) / 2
        width: 22
        height: 22
        radius: 11
        color: Theme.accent
        border.color: root.visualFocus ? Theme.text : Theme.background
        border.width: 2
    }
}
