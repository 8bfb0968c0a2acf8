import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.Toolkit

// A column of controls at the bottom of an AR view.
Surface {
    required property ARView view
    default property alias controls: column.data

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: view.controlsInset }
    width: Math.min(parent.width - 2 * Theme.spaceL, Theme.maxDialogWidth)
    contentItem: ColumnLayout { id: column; spacing: Theme.spaceS }
}
