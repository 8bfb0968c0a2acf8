import QtQuick
import Tillora.AR
import Tillora.Placement
import Tillora.Scene3D
import Tillora.Toolkit

// The look of a finding in space: a pin that bobs on the spot, and its title above it. A template: copies are shown.
Node3D {
    name: "InspectionMarker"
    layer: "Inspection Markers"
    active: false

    InspectionMarkerInteractable { highlightColor: Theme.accent }

    // What bobs is a child, so that the marker itself stays where it was put.
    Node3D {
        Node3D {
            position: Qt.vector3d(0, 0.09, 0)
            scale: Qt.vector3d(0.07, 0.07, 0.07)

            MeshRenderer { shape: Primitive.Sphere; color: Theme.warning }
        }
        Node3D {
            position: Qt.vector3d(0, 0.03, 0)
            scale: Qt.vector3d(0.015, 0.06, 0.015)

            MeshRenderer { shape: Primitive.Cone; color: Theme.warning }
        }
        BounceTween { endOffset: Qt.vector3d(0, 0.015, 0); punchOffset: Qt.vector3d(0, 0.05, 0); enableRotation: false }
    }
    Node3D {
        position: Qt.vector3d(0, 0.2, 0)

        ExcludeFromBounds {}
        BillboardLabel { label: caption }
        TextLabel { id: caption; fontFamily: Theme.family; fontSize: 0.04; maxWidth: 0.6; background: Theme.scrim }
    }
}
