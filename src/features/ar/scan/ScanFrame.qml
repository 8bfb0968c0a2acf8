import QtQuick
import Tillora.Toolkit

// Four corners to hold a picture in.
Item {
    id: root

    property color color: Theme.text

    implicitWidth: 300
    implicitHeight: 300
    Accessible.role: Accessible.Graphic
    Accessible.name: "Scan frame"

    Repeater {
        model: 4

        Item {
            id: corner

            required property int index

            x: index % 2 ? root.width - width : 0
            y: index > 1 ? root.height - height : 0
            width: 48
            height: 48
            clip: true

            // A dark edge keeps the light line visible against the sky.
            Repeater {
                model: 2

                Rectangle {
                    required property int index

                    x: index - corner.x
                    y: index - corner.y
                    width: root.width - 2 * index
                    height: root.height - 2 * index
                    radius: Theme.radiusL - index
                    color: "transparent"
                    border { width: 7 - 2 * index; color: index ? root.color : Theme.scrim }
                }
            }
        }
    }
}
