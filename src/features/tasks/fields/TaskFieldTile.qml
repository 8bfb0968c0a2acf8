import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// One field of a task, named by `text`, with the value of its editor.
Card {
    id: root

    required property var editor
    property string iconName
    property color tone: editor.hasValue ? Theme.accent : Theme.textMuted

    padding: Theme.spaceM
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Accessible.description: editor.valueText

    contentItem: ColumnLayout {
        spacing: Theme.spaceXS

        RowLayout {
            spacing: 6

            Icon { name: root.iconName; size: 18; color: root.tone }
            Label { text: root.text; font: Theme.caption; muted: true; Layout.fillWidth: true }
            Icon { name: "expand_more"; size: 18; color: Theme.textMuted }
        }
        Label { text: root.editor.valueText; muted: !root.editor.hasValue; Layout.fillWidth: true }
    }
}
