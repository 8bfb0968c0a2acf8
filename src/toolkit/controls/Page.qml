import QtQuick
import QtQuick.Layouts
import Tillora.Runtime

// An opaque page that fills its parent. What is declared in it goes into a column, centred on wide screens.
// Items that float over the column set `parent` to the page.
Panel {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real topInset: 0
    property real bottomInset: 0
    property real sideMargin: Theme.spaceL

    anchors.fill: parent
    data: [
        Rectangle {
            anchors.fill: parent
            color: Theme.background

            InputBlocker {}
        },
        ColumnLayout {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.topInset
            width: Math.min(root.width - 2 * root.sideMargin, Theme.maxContentWidth)
            height: root.height - root.topInset - root.bottomInset
            spacing: Theme.spaceM
        }
    ]
}
