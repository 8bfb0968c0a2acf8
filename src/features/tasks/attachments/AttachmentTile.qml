import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// A `ThumbnailCard`: its picture above its name and age.
Card {
    id: root

    required property var card

    text: card.fileNameText
    padding: Theme.spaceS
    onClicked: if (!hold.interaction.completed) card.Click()

    contentItem: ColumnLayout {
        spacing: 2

        Picture {
            source: root.card.thumbnailUrl
            placeholderIcon: root.card.pending ? "" : root.card.thumbnailImage
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(root.availableWidth * 0.75)
            Layout.bottomMargin: Theme.spaceXS

            Loader { anchors.centerIn: parent; active: root.card.pending; sourceComponent: Spinner {} }
            Rectangle {
                anchors { left: parent.left; bottom: parent.bottom; margins: Theme.spaceS }
                width: 28
                height: width
                radius: width / 2
                color: Theme.scrim
                visible: root.card.video

                Icon { anchors.centerIn: parent; name: "videocam"; size: 18 }
            }
        }
        Label {
            text: root.card.fileNameText
            font: Theme.label
            elide: Text.ElideMiddle
            maximumLineCount: 1
            leftPadding: Theme.spaceXS
            Layout.fillWidth: true
        }
        Label {
            text: root.card.uploadDateText
            font: Theme.caption
            color: root.card.pending ? Theme.accent : Theme.textMuted
            leftPadding: Theme.spaceXS
            Layout.fillWidth: true
        }
    }

    HoldArea { id: hold; onHeld: root.card.CommentCardHold() }
}
