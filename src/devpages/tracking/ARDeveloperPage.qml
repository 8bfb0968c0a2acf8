import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.DevPages
import Tillora.Scene3D
import Tillora.Toolkit

// A developer page that is filled by an AR view, in which each anchor shows a label. What is declared in it lies
// over the view.
DeveloperPage {
    id: root

    default property alias overlay: overlay.data
    readonly property alias view: view

    spacing: 0

    ARView {
        id: view
        anchorManager.anchorTemplate: label
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: -root.sideMargin
        Layout.rightMargin: -root.sideMargin

        // It lies on the picture, as the anchor's XZ plane does.
        Node3D {
            id: label
            active: false

            TrackedImageOverlayParent { nameText: name; poseText: pose }

            Node3D {
                position: Qt.vector3d(0, 0.01, 0.04)
                eulerAngles: Qt.vector3d(90, 0, 0)

                TextLabel { id: name; bold: true; color: Theme.textOnAccent; background: Theme.accent }
            }

            Node3D {
                position: Qt.vector3d(0, 0.01, -0.04)
                eulerAngles: Qt.vector3d(90, 0, 0)

                TextLabel { id: pose; fontSize: 0.022; background: Theme.surface }
            }
        }

        Item { id: overlay; anchors.fill: parent }
    }
}
