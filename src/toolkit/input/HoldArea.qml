import QtQuick
import Tillora.Runtime
import Tillora.Toolkit

// Turns a long press on its parent into `held`, as does the Menu key within it. Declare it last; taps and drags pass
// through.
// A card that is also tapped ignores its click while `interaction.completed` is set.
Panel {
    id: root

    readonly property alias interaction: hold

    signal held

    anchors.fill: parent

    HoldInteraction { id: hold; keySource: root.parent; onHeld: root.held() }
    PointHandler {
        readonly property bool slidOff: active && Math.hypot(point.scenePosition.x - point.scenePressPosition.x,
                                                             point.scenePosition.y - point.scenePressPosition.y) > 12

        enabled: hold.enabled
        acceptedButtons: Qt.LeftButton
        onActiveChanged: active ? hold.OnPointerDown() : hold.OnPointerUp()
        onSlidOffChanged: if (slidOff) hold.OnPointerExit()
    }
}
