import QtQuick
import Tillora.AR
import Tillora.DevPages
import Tillora.Placement
import Tillora.Scene3D
import Tillora.Toolkit

ARDeveloperPage {
    id: root

    property alias mode: demo.demoPlacementMode
    // A translucent box marks the selection, in place of the wire frame.
    property bool boxed: false

    view.startFailed: lifecycle.failed
    view.camera.hiddenLayers: ["SceneObjectPlacementHidden"]

    ARLifecycleManager { id: lifecycle; arSession: root.view.session; arSessionOrigin: root.view.origin }
    SceneObjectPlacement { id: objects; position: Qt.vector3d(0, 0, 4); objectLayer: "SceneObjectPlacement" }

    ARInteractor {
        id: interactor
        arCamera: root.view.camera
        arPlaneManager: root.view.planeManager
        arRaycastManager: root.view.raycastManager
        reticle: reticle
        addedObjectLayers: ["SceneObjectPlacement"]
    }
    PlacementReticle { id: reticle }

    ARSceneObjectManipulator {
        id: manipulator
        interactor: interactor
        objectPlacement: objects.manager
        highlighter: root.boxed ? boxHighlighter : wireHighlighter
    }
    SelectionCubeARHighlighter { id: wireHighlighter; arSelectionCubePrefab: wireFrame.cube }
    SelectionCube { id: wireFrame }
    PrefabARHighlighter { id: boxHighlighter; boundingCubeHighlightPrefab: box }
    Node3D { id: box; active: false; MeshRenderer { shape: Primitive.Cube; color: Theme.tint(Theme.warning, 0.35); lit: false } }

    DemoSceneObjectPlacement { id: demo; demoDataParse: demoData; objectPlacementManager: objects.manager; testModelPrefab: cone }
    PlacementDemoData { id: demoData }
    Node3D {
        name: "Warning cone"
        active: false

        ModelAssetContent { id: cone }
        Node3D { scale: Qt.vector3d(0.34, 0.04, 0.34); MeshRenderer { shape: Primitive.Cube; color: "#303030" } }
        Node3D { position: Qt.vector3d(0, 0.27, 0); scale: Qt.vector3d(0.26, 0.5, 0.26); MeshRenderer { shape: Primitive.Cone; color: "#FF7A1A" } }
    }

    ManipulationControls {
        anchors { fill: parent; bottomMargin: root.view.controlsInset }
        manipulator: manipulator
        mouse: root.view.site.shown
        active: !root.view.unavailable
    }
}
