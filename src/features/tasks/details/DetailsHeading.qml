import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// The heading of a section of the details page, with the section's one action.
RowLayout {
    id: root

    property string title
    property string note
    property string actionText
    property string actionIcon

    signal triggered

    spacing: Theme.spaceS
    Layout.fillWidth: true

    Label { text: root.title; font: Theme.heading; Accessible.role: Accessible.Heading }
    Label { text: root.note; font: Theme.caption; muted: true; Layout.fillWidth: true }
    IconButton {
        text: root.actionText
        iconName: root.actionIcon
        iconColor: Theme.accent
        iconSize: 22
        onClicked: root.triggered()
    }
}
