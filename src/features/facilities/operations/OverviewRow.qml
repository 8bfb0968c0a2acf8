import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// A row of an overview page: `text` over `detail`, and a tag.
Card {
    id: root

    required property var card
    property string iconName
    property string detail
    property string tag
    property color tone

    padding: Theme.spaceM
    onClicked: card.Click()

    contentItem: RowLayout {
        spacing: Theme.spaceM

        IconBadge { iconName: root.iconName; tone: root.tone; size: 48 }
        ColumnLayout {
            spacing: 2

            Paragraph { text: root.text; font: Theme.heading; maximumLineCount: 2; Layout.fillWidth: true }
            Label { text: root.detail; font: Theme.caption; muted: true; visible: text !== ""; Layout.fillWidth: true }
        }
        Chip { text: root.tag; tone: root.tone }
    }
}
