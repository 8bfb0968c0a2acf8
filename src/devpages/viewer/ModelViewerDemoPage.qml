import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Scene3D
import Tillora.Toolkit
import Tillora.Viewer

DeveloperPage {
    id: root

    // The form covers the viewer until there is a model, and again on request.
    property bool formShown: true

    ModelViewerDemoInitializer {
        id: demo
        modelViewerController: viewer.controller
        urlInputField: address
        layers: overlays
        exampleLayer: shade
        hasLoadButton: true
        onBackPressed: root.closed()
    }
    IfcDemoTest { viewer: viewer.controller; ifcTypeGroupManager: typeGroups; ifcJsonOverride: bimTree.text }
    IfcTypeGroupManager { id: typeGroups; groupsPanel: viewer.groupsPanel; hierarchyPanel: viewer.tree }
    ModelOverlayToggle { id: overlays; modelRoot: viewer.modelRoot; layersPanel: viewer.layersPanel; hierarchyPanel: viewer.tree }

    Node3D {
        id: shade
        name: "Shade cloth"
        active: false
        position: Qt.vector3d(0, 3, -2)
        scale: Qt.vector3d(7.6, 0.02, 15.6)

        MeshRenderer { shape: Primitive.Cube; color: "#B0206030" }
    }

    TextBox { id: address; label: "Model address (GLB or glTF)" }
    TextBox { id: bimTree; label: "BIM tree (JSON, optional)"; placeholder: "{\"roots\": []}" }
    Button {
        text: "Load"
        Layout.fillWidth: true
        onClicked: { root.formShown = false; demo.OnLoadButtonClicked(); }
    }
    Button {
        text: "Add a marker anchor"
        kind: Button.Secondary
        enabled: viewer.controller.initialized
        Layout.fillWidth: true
        onClicked: {
            root.formShown = false;
            demo.AddExampleAnchor("example", "Example", Qt.vector3d(0, 1.5, 0), Qt.vector3d(0, 0, 0), Qt.vector3d(1, 1, 1), 10);
        }
    }
    Item { Layout.fillHeight: true }

    Item {
        parent: root
        anchors.fill: parent
        visible: !root.formShown

        ModelViewer {
            id: viewer
            anchors.fill: parent
            title: root.title
        }
        FloatingButton {
            anchors { right: parent.right; top: parent.top; margins: Theme.spaceS }
            text: "Change the model"
            iconName: "edit"
            onClicked: root.formShown = true
        }
        Spinner { anchors.centerIn: parent; visible: demo.loadingIndicator }
    }
}
