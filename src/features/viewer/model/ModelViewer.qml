import QtQuick
import QtQuick.Layouts
import Tillora.Placement
import Tillora.Runtime
import Tillora.Scene3D
import Tillora.Toolkit
import Tillora.Viewer
import Tillora.Widgets

// The whole viewer: the 3D view, its tools and their panels. A host gives `controller` something to show, and fills
// the toggle sheets.
Panel {
    id: root

    property string title
    readonly property alias controller: logic
    readonly property alias placement: objects.manager
    readonly property alias modelRoot: model
    readonly property alias tree: hierarchy.logic
    readonly property alias layersPanel: layers
    readonly property alias groupsPanel: groups
    readonly property alias sensorsPanel: sensors
    readonly property alias tasksPanel: tasks
    property color sensorColor: Theme.info
    /// A host's own sheet over the viewer, which holds the camera's keys as the viewer's panels do.
    property bool covered: false
    readonly property bool panelOpen: covered || [hierarchy.logic, layers, groups, sensors, tasks, anchorPictures, settings].some(panel => panel.isOpen)
    property color taskColor: Theme.warning

    ModelViewerController {
        id: logic
        sceneObjectPlacementManager: objects.manager
        modelRoot: model
        cameraPivot: pivot
        modelCamera: eye
        anchorsPanel: anchorPictures
        hierarchyPanel: hierarchy.logic
        settingsPanel: settings
        rotationSpeed: 3
        zoomSpeed: 4
        panSpeed: 0.0007
        maxZoom: 600
        mouseScrollSensitivity: 0.5
        pinchSensitivity: 0.02
        cameraKeys: !root.panelOpen
    }
    ModelViewerLayersPanel { id: layers; panelRect: root }
    ModelViewerLayersPanel { id: groups; panelRect: root }
    ModelViewerSensorsPanel { id: sensors; panelRect: root }
    ModelViewerTasksPanel { id: tasks; panelRect: root }
    ModelViewerAnchorsPanel { id: anchorPictures; panelRect: root }
    ModelViewerSettingsPanel { id: settings; panelRect: root }

    SceneObjectPlacement { id: objects }
    Node3D { id: model; name: "ModelRoot" }
    Node3D {
        id: pivot
        eulerAngles: Qt.vector3d(36, -9, 0)

        Node3D {
            position: Qt.vector3d(0, 0, -5)

            Camera { id: eye; fieldOfView: 38; nearClip: 0.1; farClip: 3000; hiddenLayers: ["SceneObjectPlacementHidden"] }
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceRaised }
            GradientStop { position: 1; color: Theme.background }
        }
    }
    SceneView { anchors.fill: parent; camera: eye; antialiasing: true; Accessible.name: "3D view" }

    EmptyState {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceXL
        visible: logic.failed && !logic.initialized
        iconName: "view_in_ar"
        text: "The model could not be loaded."
    }

    RowLayout {
        x: Theme.spaceM
        width: parent.width - x - 92 // the app's account button stays in the corner
        height: Theme.headerHeight
        spacing: Theme.spaceS

        FloatingButton {
            text: "Back"
            iconName: "arrow_back"
            onClicked: logic.GoBack()

            BackHandler { onBack: logic.GoBack() }
        }
        Surface {
            visible: root.title !== ""
            verticalPadding: 0
            implicitHeight: Theme.target
            contentItem: Label { text: root.title; font: Theme.heading; Accessible.role: Accessible.Heading }
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
        }
        Item { Layout.fillWidth: true }
    }

    ColumnLayout {
        anchors { bottom: parent.bottom; bottomMargin: Theme.spaceM; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.spaceM, 520)
        visible: logic.initialized
        spacing: Theme.spaceS

        FloatingButton {
            text: "Reset view"
            iconName: "center_focus_strong"
            Layout.alignment: Qt.AlignRight
            onClicked: logic.ResetView()
        }
        Surface {
            visible: hierarchy.logic.nodeSelected && !hierarchy.logic.isOpen
            padding: Theme.spaceS
            contentItem: SelectionBar { logic: hierarchy.logic }
            Layout.fillWidth: true
        }
        Surface {
            padding: Theme.spaceXS
            Layout.fillWidth: true

            contentItem: RowLayout {
                spacing: 0

                ViewerTool { text: "Tree"; iconName: "account_tree"; panel: hierarchy.logic }
                ViewerTool { text: "Layers"; iconName: "layers"; panel: layers }
                ViewerTool { text: "Types"; iconName: "category"; panel: groups }
                ViewerTool { text: "Sensors"; iconName: "sensors"; panel: sensors }
                ViewerTool { text: "Tasks"; iconName: "push_pin"; panel: tasks }
                ViewerTool { text: "Anchors"; iconName: "image"; panel: anchorPictures; visible: anchorPictures.hasAnchors }
                ViewerTool { text: "Speed"; iconName: "tune"; panel: settings }
            }
        }
    }

    TreePanel { id: hierarchy }
    ToggleSheet { logic: layers; title: "Layers"; iconName: "layers"; hint: "Further models to lay over the building." }
    ToggleSheet {
        logic: groups
        title: "Type groups"
        iconName: "category"
        hint: "A group that is on gets a row in the tree, where you can highlight or hide it."
    }
    ToggleSheet { logic: sensors; title: "Sensors"; iconName: "sensors"; tone: root.sensorColor; hint: "Show where a sensor has been placed." }
    ToggleSheet { logic: tasks; title: "Tasks"; iconName: "push_pin"; tone: root.taskColor; hint: "Show where a finding has been pinned." }
    AnchorsSheet { logic: anchorPictures }
    SpeedSheet { logic: settings }
}
