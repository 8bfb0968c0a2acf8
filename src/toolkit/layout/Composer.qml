import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// A field and its button at the foot of a page, in a row. Lifted above the keyboard, it lies over what the page shows
// there, which must not show through it.
Item {
    default property alias content: row.data

    implicitHeight: row.implicitHeight
    Layout.fillWidth: true
    Layout.fillHeight: false

    Rectangle {
        anchors { fill: parent; topMargin: -Theme.spaceS; bottomMargin: -Theme.spaceM }
        color: Theme.background
    }
    RowLayout {
        id: row

        anchors.fill: parent
        spacing: Theme.spaceS
    }
}
