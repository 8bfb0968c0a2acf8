import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit
import Tillora.Viewer

// The selected element's name, and what can be done with it.
RowLayout {
    id: root

    required property ModelHierarchyPanel logic

    spacing: Theme.spaceS

    Label { text: root.logic.selectedName; font: Theme.heading; Layout.fillWidth: true; Layout.leftMargin: Theme.spaceS }
    IconButton {
        text: "Hide"
        iconName: "visibility_off"
        radius: Theme.radius
        color: Theme.surfaceRaised
        borderColor: Theme.outline
        onClicked: root.logic.HideSelected()
    }
    Button { text: "Details"; iconName: "info"; visible: root.logic.detailsOffered; onClicked: root.logic.RequestDetails() }
}
