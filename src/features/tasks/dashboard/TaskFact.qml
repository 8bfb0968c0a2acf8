import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// A small icon and a few muted words on a task's card.
RowLayout {
    property alias iconName: icon.name
    property alias text: label.text

    spacing: Theme.spaceXS
    Layout.fillWidth: false

    Icon { id: icon; size: 16; color: Theme.textMuted }
    Label { id: label; font: Theme.caption; muted: true; Layout.fillWidth: true }
}
