import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.Facilities
import Tillora.Placement
import Tillora.Runtime
import Tillora.Scene3D
import Tillora.Toolkit

// Sensor placement: its workflow and marker manager, the sensor's info panel and the buttons. It is at work while it
// is active.
Panel {
    id: root

    required property ARView view
    required property ConfigurableImageTracker imageTracker
    required property AnchorGroupManager anchorGroupManager
    required property ImageTrackingUIController imageTrackingUIController
    required property ARSectorIndicatorUI sectorIndicatorUI
    required property FacilityScanCoordinator facilityScanCoordinator
    required property ButtonFlipper buttonFlipper
    required property ARButton returnButton
    // How much of the bottom edge the scene's own buttons cover.
    property real controlsInset: 0
    property real topInset: 0
    readonly property alias workflow: workflow

    name: "Sensor Placement"
    active: false

    SensorPlacementWorkflowController {
        id: workflow
        imageTracker: root.imageTracker
        anchorGroupManager: root.anchorGroupManager
        imageTrackingUIController: root.imageTrackingUIController
        sectorIndicatorUI: root.sectorIndicatorUI
        facilityScanCoordinator: root.facilityScanCoordinator
        buttonFlipper: root.buttonFlipper
        returnButton: root.returnButton
        markerManager: markers
        sensorOverviewPage: overview.logic
        placeButton: place
        confirmButton: confirm
        cancelButton: cancel
        moveButton: move
        deleteButton: remove
        sensorInfoPanel: info
    }

    SensorMarkerManager {
        id: markers
        arRaycastManager: root.view.raycastManager
        arCamera: root.view.camera
        placementReticleTemplate: reticle
        markerTemplate: marker
        markerLayerMask: ["SensorMarkers"]
        uiLayerMask: ["UI"]
    }

    PlacementReticle { id: reticle; active: false }

    // A sensor's marker. The manager moves the root, so the bounce is on the body.
    Node3D {
        id: marker
        active: false
        layer: "SensorMarkers"

        Node3D {
            position: Qt.vector3d(0, 0.05, 0)
            scale: Qt.vector3d(0.08, 0.08, 0.08)

            MeshRenderer { shape: Primitive.Sphere; color: Theme.info }
            BounceTween {}
        }
        Node3D {
            position: Qt.vector3d(0, 0.16, 0)

            ExcludeFromBounds {}
            BillboardLabel { label: caption }
            TextLabel { id: caption; fontFamily: Theme.family; fontSize: 0.06; maxWidth: 1; background: Theme.scrim }
        }
    }

    Panel {
        id: info
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: root.topInset }
        width: Math.min(parent.width - 2 * Theme.spaceL, Theme.maxDialogWidth)
        active: false

        Surface {
            width: parent.width
            padding: Theme.spaceM

            contentItem: RowLayout {
                spacing: Theme.spaceM

                IconBadge { iconName: "sensors"; tone: Theme.info; size: 40 }
                Label { text: workflow.sensorNameText; font: Theme.heading; elide: Text.ElideRight; Layout.fillWidth: true }
                Chip { text: workflow.sensorStatusText; tone: workflow.sensorStatusText === "Placed" ? Theme.accent : Theme.textMuted }
            }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.controlsInset }
        spacing: Theme.spaceS

        Panel {
            ARButton { id: place }
            Button { iconName: "add_location_alt"; text: "Place"; onClicked: place.Click() }
        }
        Panel {
            ARButton { id: cancel }
            Button { iconName: "close"; text: "Cancel"; kind: Button.Secondary; enabled: !workflow.busy; onClicked: cancel.Click() }
        }
        Panel {
            ARButton { id: confirm }
            Button { iconName: "check"; text: workflow.busy ? "Saving…" : "Confirm"; enabled: !workflow.busy; onClicked: confirm.Click() }
        }
        Panel {
            ARButton { id: move }
            Button { iconName: "open_with"; text: "Move"; kind: Button.Secondary; enabled: !workflow.busy; onClicked: move.Click() }
        }
        Panel {
            ARButton { id: remove }
            // Over the camera's picture the danger tint would be too faint.
            Button { iconName: "delete"; text: "Delete"; kind: Button.Secondary; textColor: Theme.danger; enabled: !workflow.busy; onClicked: remove.Click() }
        }
    }

    SensorOverviewView { id: overview; anchors.fill: parent }
}
