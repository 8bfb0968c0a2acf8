import QtQuick
import Tillora.Toolkit

// An `InspectionMediaItem`: its picture, a spinner while it loads or uploads, and a remove button on local photos.
Tappable {
    id: root

    required property var card
    readonly property bool spinning: card?.spinning ?? false

    width: 72
    height: 72
    text: card?.name ?? ""
    radius: Theme.radiusS
    onClicked: card.Click()

    Picture {
        anchors.fill: parent
        radius: root.radius
        viewer: root.card?.thumbnailViewer ?? null
        image: root.card && root.card.localImage.width > 0 ? root.card.localImage : undefined
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.scrim
        visible: root.spinning

        Spinner { anchors.centerIn: parent; size: 28 }
    }
    IconButton {
        anchors { top: parent.top; right: parent.right; margins: -Theme.spaceXS }
        width: 32
        height: 32
        text: "Remove photo"
        iconName: "close"
        iconSize: 18
        color: Theme.scrim
        visible: root.card?.removable ?? false
        onClicked: root.card.Remove()
    }
}
