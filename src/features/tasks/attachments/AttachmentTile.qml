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
    Keys.onMenuPressed: card.CommentCardHold()

    contentItem: ColumnLayout {
        spacing: 2

        Picture {
            source: root.card.thumbnailUrl
            placeholderIcon: root.card.pending || root.card.video ? "" : root.card.thumbnailImage
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(root.availableWidth * 0.75)
            Layout.bottomMargin: Theme.spaceXS

            Loader { anchors.centerIn: parent; active: root.card.pending; sourceComponent: Spinner {} }
            Rectangle {
                anchors.centerIn: parent
                width: 44
                height: width
                radius: width / 2
                color: Theme.scrim
                visible: root.card.video && !root.card.pending && !parent.loading && !parent.failed

                Icon { anchors.centerIn: parent; name: "play_arrow"; size: 28 }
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
