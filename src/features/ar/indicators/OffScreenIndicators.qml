import QtQuick
import Tillora.AR
import Tillora.Runtime
import Tillora.Toolkit

// Arrows to what is out of view. Lay it exactly over the camera's view, and wire `manager`.
Panel {
    id: root

    readonly property alias manager: logic
    property alias camera: logic.mainCamera
    // How much of the view's top and bottom edges something else covers.
    property real topInset: 0
    property alias bottomInset: logic.safeAreaBottom
    readonly property real margin: 44

    property Component clusterIndicatorPrefab: Item {
        id: indicator

        required property var card

        x: card.position.x
        y: Math.max(root.height - card.position.y, root.topInset + root.margin)
        visible: card.shown

        Item {
            rotation: -indicator.card.arrowPivot

            Icon { x: -size / 2; y: -38; name: "navigation"; size: 22; color: Theme.warning }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 36
            height: 36
            radius: 18
            color: Theme.surface
            border { color: Theme.warning; width: 2 }
            Accessible.role: Accessible.Indicator
            Accessible.name: indicator.card.countText + " out of view"

            Label { anchors.centerIn: parent; text: indicator.card.countText; font: Theme.heading }
        }
    }

    OffScreenIndicatorManager { id: logic; screenEdgePadding: root.margin; screenBottomPadding: root.margin }
    Repeater { model: logic.activeIndicators; delegate: root.clusterIndicatorPrefab }
}
