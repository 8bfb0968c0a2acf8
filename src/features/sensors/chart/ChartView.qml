import QtQuick
import QtQuick.Shapes
import Tillora.Sensors
import Tillora.Toolkit

// Draws a line chart: its grid, the labels of both axes, and the curves. What is declared in it lies over the plot.
Item {
    id: root

    default property alias overlays: plot.data
    readonly property alias chart: plot
    property real lineThickness: 2.5

    implicitHeight: 300
    Accessible.role: Accessible.Chart

    data: [
        Item {
            id: valueAxis
            y: plot.y
            width: childrenRect.width
            height: plot.height

            Column {
                spacing: plot.height / Math.max(1, plot.verticalTicks.length - 1) - 16
                y: -8

                Repeater {
                    model: Array.from(plot.verticalTicks).reverse()

                    Label {
                        required property var modelData

                        anchors.right: parent?.right
                        height: 16
                        text: modelData.text
                        font: Theme.caption
                        muted: true
                    }
                }
            }
        },
        LineChart {
            id: plot
            anchors { fill: parent; leftMargin: valueAxis.width + Theme.spaceS; rightMargin: Theme.spaceM }
            anchors { topMargin: Theme.spaceS; bottomMargin: Theme.spaceXL + Theme.spaceXS }
            labelFont: Theme.caption

            Repeater {
                model: plot.verticalTicks

                Divider {
                    required property var modelData

                    y: Math.round(plot.height * (1 - modelData.at))
                    width: plot.width
                }
            }

            // These two count rather than list, so that a pan moves their items instead of building new ones.
            Repeater {
                model: plot.horizontalTicks.length

                Label {
                    required property int index
                    readonly property var tick: plot.horizontalTicks[index] ?? { at: 0, text: "" }

                    x: Math.round(plot.width * tick.at - width / 2)
                    y: plot.height + Theme.spaceS + 2
                    text: tick.text
                    font: Theme.caption
                    muted: true
                }
            }
            Item {
                readonly property real density: Math.max(2, Screen.devicePixelRatio)

                anchors { fill: parent; margins: -root.lineThickness }
                layer.enabled: true // smooths the strokes, and cuts them off at the plot's edges
                layer.samples: 4
                layer.smooth: true
                layer.textureSize: Qt.size(width * density, height * density)

                Repeater {
                    model: plot.colors.length

                    Shape {
                        id: curve

                        required property int index

                        x: root.lineThickness
                        y: root.lineThickness
                        z: -index

                        ShapePath {
                            strokeColor: plot.colors[curve.index] ?? "transparent"
                            strokeWidth: root.lineThickness
                            fillColor: "transparent"
                            capStyle: ShapePath.RoundCap
                            joinStyle: ShapePath.RoundJoin

                            PathSvg { path: plot.paths[curve.index] ?? "" }
                        }
                    }
                }
            }
        }
    ]
}
