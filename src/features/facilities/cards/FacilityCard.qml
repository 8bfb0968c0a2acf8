import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

Card {
    id: root

    required property var card

    text: card.facilityName
    padding: Theme.spaceS
    onClicked: card.Click()

    contentItem: RowLayout {
        spacing: Theme.spaceM

        Picture {
            source: root.card.thumbnailUrl
            placeholderIcon: "agriculture"
            failedIcon: placeholderIcon
            Layout.preferredWidth: 96
            Layout.preferredHeight: 88
        }
        ColumnLayout {
            spacing: Theme.spaceXS

            Label { text: root.card.facilityName; font: Theme.heading; Layout.fillWidth: true }
            Label { text: root.card.description; font: Theme.caption; muted: true; maximumLineCount: 1; visible: text !== ""; Layout.fillWidth: true }
            Chip { text: root.card.facilityType; Layout.topMargin: 2 }
        }
        Icon { name: "chevron_right"; color: Theme.textMuted }
    }
}
