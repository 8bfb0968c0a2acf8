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

    // Puts the focus at the top of the page, without a ring: Tab goes on to its first control.
    function takeFocus() {
        start.forceActiveFocus();
    }

    anchors.fill: parent
    data: [
        // Tab starts from an item only while it is a stop, and this one is one only while it has the focus.
        Item { id: start; activeFocusOnTab: activeFocus },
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
