import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// A figure with its caption. While it is enabled, it leads to what it counts.
Card {
    id: root

    property string count
    property string iconName
    property color tone: Theme.accent

    opacity: 1
    padding: Theme.spaceM
    Accessible.description: count
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    contentItem: RowLayout {
        spacing: Theme.spaceM

        IconBadge { iconName: root.iconName; tone: root.tone; visible: root.width > 172 }
        ColumnLayout {
            spacing: 0

            RowLayout {
                Label { text: root.count; font: Theme.title; Layout.fillWidth: true }
                Icon { name: "chevron_right"; size: 20; color: Theme.textMuted; visible: root.enabled }
            }
            Label { text: root.text; font: Theme.caption; muted: true; Layout.fillWidth: true }
        }
    }
}
