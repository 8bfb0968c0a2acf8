import QtQuick
import Tillora.Toolkit

// Shows a `ThumbnailCardSteps`.
Tappable {
    id: root

    required property var card
    readonly property SmartImageViewer viewer: card?.thumbnailImageViewer ?? null
    readonly property bool spinning: card?.spinning ?? false

    implicitWidth: 56
    implicitHeight: 56
    text: card?.name ?? ""
    radius: Theme.radiusS
    color: Theme.surfaceRaised
    onClicked: if (!hold.interaction.completed) card.Click()

    Picture { anchors.fill: parent; viewer: root.viewer; visible: !root.spinning; placeholderIcon: root.card?.thumbnailImage || "image" }
    Spinner { anchors.centerIn: parent; size: root.height / 2; visible: root.spinning; spins: false; rotation: -(root.card?.spinnerAngle ?? 0) }
    HoldArea { id: hold; onHeld: root.card.CommentCardHold() }
}
