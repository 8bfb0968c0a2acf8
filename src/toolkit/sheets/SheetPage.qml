import QtQuick
import Tillora.Toolkit

// A page of a sheet. What is declared in it goes into a column, which scrolls when it is too long.
SheetPanel {
    id: root

    default property alias rows: column.data
    property alias spacing: column.spacing

    content: ScrollView {
        width: parent.width
        height: Math.min(column.height, root.roomToScroll)

        Column { id: column; width: parent.width }
    }
}
