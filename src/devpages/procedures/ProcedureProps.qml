import QtQuick
import Tillora.AR
import Tillora.Placement
import Tillora.Scene3D
import Tillora.Toolkit

// All that the procedure page has in space, and the templates that its demo copies.
Node3D {
    id: root

    required property Node3D cameraNode
    // The lazy trail's three modes, then the plain trail and the dashed line.
    property int guide: 1
    property int model: 2

    readonly property alias section: section
    readonly property alias guides: guides
    readonly property alias machineHolder: machineHolder
    readonly property alias partHolder: partHolder
    readonly property alias pointerTemplate: pointer
    readonly property alias badgeTemplate: badge
    readonly property alias panelTemplate: panel
    readonly property alias zoneTemplate: zone

    onModelChanged: models.SelectModel(model)

    // The simulated site is built around the origin of its main space, so no picture need be scanned.
    Node3D { id: section; scale: Qt.vector3d(1, 1, -1) }

    Node3D {
        id: guides

        Node3D {
            active: root.guide <= 2

            ARLazyFollowTrail {
                arCameraTransform: root.cameraNode
                trailMode: Math.min(root.guide, 2)
                lineColor: Theme.info
                lineWidth: 0.008
                dotPrefab: dot
                dotScale: 0.025
                dotsPerMeter: 6
                maxDots: 40
            }
        }
        Node3D {
            active: root.guide === 3

            ARTrailController { arCameraTransform: root.cameraNode; dotPrefab: dot; dotScale: 0.025; dotsPerMeter: 6; maxDots: 40 }
        }
        Node3D {
            active: root.guide === 4

            DashedLine { color: Theme.info; width: 0.01 }
            ARGuideLineController { arCameraTransform: root.cameraNode; startDistance: 0.3 }
        }
    }

    Node3D {
        FollowCameraCenter { arCameraTransform: root.cameraNode }
        ARModelManager { id: models; model0: machineHolder; model1: partHolder }
        Node3D { id: machineHolder; active: false; scale: Qt.vector3d(0.45, 0.45, 0.45); LoopRotate { rotationSpeed: 40 } }
        Node3D { id: partHolder; active: false; scale: Qt.vector3d(0.3, 0.3, 0.3); LocalAxisRotator { rotationAxis: Qt.vector3d(1, 1, 0) } }
    }

    Node3D { id: dot; active: false; MeshRenderer { shape: Primitive.Disc; color: Theme.info; lit: false; doubleSided: true } }
    Node3D {
        id: pointer
        active: false
        eulerAngles: Qt.vector3d(90, 0, 0)

        OscillatingMovement { movementDistance: 0.08; speed: 4 }
        Node3D {
            eulerAngles: Qt.vector3d(90, 0, 0)
            scale: Qt.vector3d(0.08, 0.12, 0.08)

            MeshRenderer { shape: Primitive.Cone; color: Theme.warning }
        }
    }
    Node3D {
        id: badge
        active: false

        ARBillboard {}
        ARObjectClickHandler {}
        Node3D { TextLabel { text: "lightbulb"; fontFamily: Theme.iconFamily; fontSize: 0.1; color: Theme.textOnAccent; background: Theme.info } }
    }
    Node3D {
        id: panel
        active: false

        ARInfoPanelController {}
        TextLabel { fontFamily: Theme.family; fontSize: 0.06; maxWidth: 0.7; background: Theme.surface }
    }
    HazardZone { id: zone; active: false; highlighted: true }
}
