import QtQuick
import Tillora.Runtime
import Tillora.Scene3D
import Tillora.XR

// The world through the device's camera, with all that a scene needs to work in it. Someone else starts the session.
Panel {
    id: root

    readonly property alias session: session
    readonly property alias origin: origin
    readonly property alias camera: camera
    readonly property alias cameraNode: cameraNode
    readonly property alias sceneView: view
    readonly property alias planeManager: planeManager
    readonly property alias raycastManager: raycastManager
    readonly property alias anchorManager: anchorManager
    readonly property alias trackedImageManager: trackedImageManager
    readonly property alias occlusionManager: occlusionManager
    readonly property alias site: site

    SceneView {
        id: view
        anchors.fill: parent
        camera: camera
        color: site.shown ? site.skyColor : "black"
    }

    Node3D {
        name: "AR Session"

        XrSession { id: session }
    }

    Node3D {
        name: "XR Origin"

        XrOrigin { id: origin; camera: camera }
        XrPlaneManager { id: planeManager }
        XrRaycastManager { id: raycastManager; camera: camera }
        XrAnchorManager { id: anchorManager }
        XrTrackedImageManager { id: trackedImageManager; enabled: false }
        XrOcclusionManager { id: occlusionManager }
        XrSite { id: site }
        SiteWalker {}

        Node3D {
            id: cameraNode
            name: "AR Camera"
            tag: "ARCamera"

            Camera { id: camera }
        }
    }
}
