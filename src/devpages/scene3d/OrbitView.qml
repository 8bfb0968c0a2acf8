import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Scene3D
import Tillora.Toolkit

// A 3D view that fills what is left of a page, and that the user can turn.
SceneView {
    id: root

    readonly property alias orbit: control
    property alias angles: pivot.eulerAngles
    property real distance: 5
    property alias cameraTag: mount.tag

    camera: eye
    color: Theme.surface
    Accessible.name: "3D view"
    Layout.fillWidth: true
    Layout.fillHeight: true

    Node3D {
        id: pivot

        OrbitControl { id: control; camera: eye }
        Node3D {
            id: mount

            position: Qt.vector3d(0, 0, -root.distance)

            Camera { id: eye; hiddenLayers: ["SceneObjectPlacementHidden"] }
        }
    }
}
