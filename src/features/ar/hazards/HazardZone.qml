import QtQuick
import Tillora.AR
import Tillora.Scene3D

// A hazard zone whose area shows in red, at its true size.
Node3D {
    readonly property alias zone: zone
    property alias highlighted: effect.highlighted

    name: "HazardZone"

    HighlightEffect { id: effect; color: "#FF3B2F" }
    HLPTargetGameObjectWrapper {
        id: zone
        targetPrefab: circle
        rectangularTargetPrefab: rectangle
        offset: Qt.vector3d(0, 0.02, 0)
        syncRotation: false
        syncScaleAnimation: false
    }

    Node3D {
        id: circle
        active: false

        Node3D {
            eulerAngles: Qt.vector3d(90, 0, 0)

            MeshRenderer { shape: Primitive.Disc; color: "#50FF3B2F"; lit: false; doubleSided: true }
            Node3D { position: Qt.vector3d(0, 0, -0.005); MeshRenderer { shape: Primitive.Ring; color: "#90FF3B2F"; lit: false; doubleSided: true } }
        }
    }
    Node3D {
        id: rectangle
        active: false

        Node3D {
            eulerAngles: Qt.vector3d(90, 0, 0)

            MeshRenderer { shape: Primitive.Quad; color: "#50FF3B2F"; lit: false; doubleSided: true }
        }
    }
}
