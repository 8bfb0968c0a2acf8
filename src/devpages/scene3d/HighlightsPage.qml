import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Placement
import Tillora.Scene3D
import Tillora.Toolkit

DeveloperPage {
    bottomInset: Theme.spaceL

    // A tank with a roof.
    component Silo: Node3D {
        scale: Qt.vector3d(0.6, 0.6, 0.6)

        MeshRenderer { shape: Primitive.Cylinder; color: Theme.textMuted }
        Node3D {
            position: Qt.vector3d(0, 0.75, 0)
            scale: Qt.vector3d(1.2, 0.5, 1.2)

            MeshRenderer { shape: Primitive.Cone; color: Theme.danger }
        }
    }

    DemoButton { id: logic; testObjects: [ghost, parts, plain]; sampleMR: marker }
    HighlightProfile {
        id: glowing

        outlineColor: Theme.info
        outlineWidth: 0.12
        glow: 0.6
        glowColor: Theme.info
        innerGlow: 0.5
        innerGlowColor: Theme.info
        overlay: 0.2
        overlayColor: Theme.info
    }
    HighlightProfile { id: thin; outlineColor: Theme.warning; outlineWidth: 0.2 }

    Silo {
        id: ghost

        position: Qt.vector3d(-1, -0.6, 0)

        HighlightEffect {}
        HLP_TransparentMesh { highlightStyle: glowing }
    }
    Silo {
        id: parts

        position: Qt.vector3d(0, -0.6, 0)

        HLP_IndependentChildren { highlightStyle: thin }
    }
    Node3D {
        id: plain

        position: Qt.vector3d(1, -0.6, 0)
        scale: Qt.vector3d(0.6, 0.6, 0.6)

        MeshRenderer { shape: Primitive.Sphere; color: Theme.accent }
        HighlightEffect { color: Theme.text }
    }

    Node3D {
        id: marker

        position: Qt.vector3d(0, 0.7, 0)

        Node3D {
            scale: Qt.vector3d(0.3, 0.3, 0.3)

            MeshRenderer { shape: Primitive.Cube; color: Theme.warning }
            BounceTween { id: bounce; endOffset: Qt.vector3d(0, 0.08, 0); punchOffset: Qt.vector3d(0, 0.2, 0) }
        }
        Node3D {
            position: Qt.vector3d(0, 0.6, 0)

            ExcludeFromBounds {}
            BillboardLabel { label: caption }
            TextLabel {
                id: caption

                text: "Leaking valve"
                fontFamily: Theme.family
                fontSize: 0.16
                maxWidth: 2
                background: Theme.scrim
            }
        }
        Node3D {
            position: Qt.vector3d(0.6, 0, 0)

            ARBillboard {}
            TextLabel { text: "water_drop"; fontFamily: Theme.iconFamily; fontSize: 0.3; color: Theme.info }
        }
    }

    OrbitView { angles: Qt.vector3d(15, 0, 0); cameraTag: "ARCamera" }
    Button {
        text: logic.isOn ? "Highlights off" : "Highlights on"
        Layout.fillWidth: true
        onClicked: logic.ToggleHighlights()
    }
    RowLayout {
        spacing: Theme.spaceS

        Button { text: "Toggle marker"; kind: Button.Secondary; Layout.fillWidth: true; onClicked: logic.ToggleSampleMR() }
        Button { text: "Punch"; kind: Button.Secondary; enabled: marker.active; Layout.fillWidth: true; onClicked: bounce.Punch() }
    }
}
