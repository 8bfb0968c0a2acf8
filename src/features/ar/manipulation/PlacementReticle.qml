import QtQuick
import Tillora.Scene3D

// A ring on the surface in the middle of the screen. What is being moved is its child, so it is never scaled itself.
Node3D {
    name: "Reticle"

    Node3D {
        position: Qt.vector3d(0, 0.005, 0)
        eulerAngles: Qt.vector3d(90, 0, 0)
        scale: Qt.vector3d(0.3, 0.3, 0.3)

        MeshRenderer { shape: Primitive.Ring; color: "white"; lit: false }
    }
}
