import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Toolkit

// The movers are switched on by hand here, so without a soft keyboard they show their fall-back heights.
DeveloperPage {
    id: root

    UISafezoneFormatter { rectTransform: safeZone; topOffset: 72; bottomOffset: 16; leftOffset: 16; rightOffset: 16 }

    Item { Layout.fillHeight: true }
    Rectangle {
        id: safeZone
        parent: root
        radius: Theme.radius
        color: "transparent"
        border.color: Theme.outline
        clip: true

        Label { x: Theme.spaceL; y: Theme.spaceL; text: "The safe area"; muted: true }
        ColumnLayout {
            id: inputs
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spaceL }
            spacing: Theme.spaceM

            TextBox {
                label: "Just clears the keyboard"
                multiline: true

                KeyboardAdjuster { enabled: true; objectToMove: inputs }
            }
            TextBox {
                id: simple
                label: "Rises by the keyboard's height"

                SimpleKeyboardMover { enabled: true; inputField: simple; content: inputs }
            }
            TextBox {
                label: "Jumps by a guess"

                KeyboardProbe { content: inputs }
            }
        }
    }
}
