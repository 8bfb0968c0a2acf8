import QtQuick
import QtQuick.Shapes

// Turns by itself while visible, unless a component drives its `rotation`.
Item {
    id: root

    property int size: 32
    property color color: Theme.accent
    property bool spins: true

    implicitWidth: size
    implicitHeight: size
    layer.enabled: true
    layer.smooth: true
    layer.textureSize: Qt.size(2 * size, 2 * size)
    Accessible.role: Accessible.Animation
    Accessible.name: "Busy"

    NumberAnimation on rotation {
        running: root.spins && root.visible
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
    }

    Shape {
        ShapePath {
            strokeColor: root.color
            strokeWidth: root.size / 9
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"

            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.size * 0.42
                radiusY: radiusX
                sweepAngle: 270
            }
        }
    }
}
