import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Tasks
import Tillora.Toolkit

GalleryPage {
    AssigneeSamples { id: logic; dropdown: assignee.logic }

    AssigneeDropdown { id: assignee; Layout.fillWidth: true }
    Label { text: "Chosen: " + logic.chosen; muted: true; Layout.fillWidth: true }
    Button { kind: Button.Secondary; text: "Preselect me"; Layout.fillWidth: true; onClicked: logic.PreselectMe() }
    Button { kind: Button.Secondary; text: "Preselect a stranger"; Layout.fillWidth: true; onClicked: logic.PreselectStranger() }
    Button { kind: Button.Secondary; text: "Reset"; Layout.fillWidth: true; onClicked: assignee.logic.ResetToDefault() }
}
