import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// Shows a `ProcedureItemLogic`; when `compact`, as one run of text.
RowLayout {
    id: root

    required property var card
    property string iconName: "lightbulb"
    property color tone: Theme.info
    property bool compact: false

    spacing: Theme.spaceM

    IconBadge { iconName: root.iconName; tone: root.tone; size: 32; Layout.alignment: Qt.AlignTop }
    ColumnLayout {
        spacing: 2

        Paragraph { text: root.compact ? root.card.text : root.card.titleText; font: Theme.label; Layout.fillWidth: true }
        Paragraph { text: root.card.descriptionText; font: Theme.caption; muted: true; visible: !root.compact && text !== ""; Layout.fillWidth: true }
    }
}
