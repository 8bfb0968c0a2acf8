import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// The card at the bottom edge: a title and a close button above a column of what is declared inside it.
Item {
    id: root

    default property alias content: column.data
    property string title

    signal closeClicked

    anchors.bottom: parent.bottom
    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width, Theme.maxContentWidth)
    height: column.y + column.height + Theme.spaceL
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    data: [
        Rectangle {
            width: root.width
            height: root.height + radius // the lower corners lie outside the window
            radius: Theme.radiusL
            color: Theme.surface
            border.color: Theme.tint(Theme.outline, 0.6)

            InputBlocker {}
        },
        RowLayout {
            id: header
            x: Theme.spaceXL
            y: Theme.spaceS
            width: root.width - x - Theme.spaceM
            height: Theme.target + Theme.spaceS

            Label { text: root.title; font: Theme.title; Layout.fillWidth: true; Accessible.role: Accessible.Heading }
            IconButton { text: "Close"; iconName: "close"; iconColor: Theme.textMuted; onClicked: root.closeClicked() }
        },
        Column {
            id: column
            x: Theme.spaceM
            y: header.y + header.height
            width: root.width - 2 * x
            spacing: Theme.spaceS
        }
    ]
}
