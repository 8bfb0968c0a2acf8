import QtQuick
import QtQuick.Shapes

// Tillora's mark: three leaves over a furrow. A leaf grows when it enters the state "StartGrow".
Item {
    id: root

    property bool grown: true
    readonly property list<Item> leaves: [left, right, middle]

    implicitWidth: 120
    implicitHeight: 120
    Accessible.role: Accessible.Graphic
    Accessible.name: "Tillora"

    component Leaf: Shape {
        id: leaf

        property color color
        property real size: 1
        property int delay: 0

        x: 36
        y: 16
        width: 48
        height: 80
        transformOrigin: Item.Bottom
        scale: 0
        states: State {
            name: "StartGrow"
            PropertyChanges { leaf.scale: leaf.size }
        }
        transitions: Transition {
            SequentialAnimation {
                PauseAnimation { duration: leaf.delay }
                NumberAnimation { property: "scale"; duration: 480; easing.type: Easing.OutBack }
            }
        }

        ShapePath {
            fillColor: leaf.color
            strokeColor: Theme.background
            strokeWidth: 2
            PathSvg { path: "M24 80 C-4 58 2 22 24 0 C46 22 52 58 24 80 Z" }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.background
            strokeWidth: 2.5
            capStyle: ShapePath.RoundCap
            PathSvg { path: "M24 78 L24 30" }
        }
    }

    Item {
        width: 120
        height: 120
        anchors.centerIn: parent
        scale: Math.min(root.width, root.height) / 120
        layer.enabled: true
        layer.smooth: true
        layer.textureSize: Qt.size(360, 360)

        Leaf { id: left; color: "#3E9B4F"; rotation: -52; size: 0.8; delay: 120; state: root.grown ? "StartGrow" : "" }
        Leaf { id: right; color: "#A6E36E"; rotation: 52; size: 0.8; delay: 220; state: root.grown ? "StartGrow" : "" }
        Leaf { id: middle; color: Theme.accent; state: root.grown ? "StartGrow" : "" }
        Rectangle { x: 34; y: 102; width: 52; height: 6; radius: 3; color: Theme.textMuted }
    }
}
