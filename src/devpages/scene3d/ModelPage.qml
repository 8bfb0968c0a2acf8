import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Placement
import Tillora.Scene3D
import Tillora.Toolkit

DeveloperPage {
    bottomInset: Theme.spaceL

    ModelDemo { id: logic; placement: objects.manager; orbit: view.orbit; modelRoot: model }
    SceneObjectPlacement { id: objects }
    Node3D { id: model }

    OrbitView { id: view; angles: Qt.vector3d(35, -30, 0) }
    RowLayout {
        Label { text: logic.status; Layout.fillWidth: true }
        Label { text: "Hidden: " + logic.hiddenCount; color: Theme.textMuted }
    }
    Label {
        text: logic.outlinedName ? "Outlined: " + logic.outlinedName : "Tap an element to outline it"
        color: Theme.textMuted
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: Theme.spaceS

        Button { text: "Hide"; enabled: logic.outlinedName !== ""; Layout.fillWidth: true; onClicked: logic.HideOutlined() }
        Button {
            text: "Show all"
            kind: Button.Secondary
            enabled: logic.hiddenCount > 0
            Layout.fillWidth: true
            onClicked: logic.ShowAll()
        }
    }
}
