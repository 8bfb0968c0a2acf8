import QtQuick

Rectangle {
    id: root

    property real value: 0 // from 0 to 1
    property color tone: Theme.accent

    implicitWidth: 200
    implicitHeight: 6
    radius: height / 2
    color: Theme.outline
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        width: root.width * Math.max(0, Math.min(1, root.value))
        height: root.height
        radius: root.radius
        color: root.tone
    }
}
