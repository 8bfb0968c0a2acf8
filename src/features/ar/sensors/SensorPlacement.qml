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
    // The scan button's place, which the return button takes while a section is open.
    required property Item mainButton
    required property Panel scanButton
    property real topInset: 0
    readonly property alias workflow: workflow

    name: "Sensor Placement"

    SensorPlacementWorkflowController {
        id: workflow
        imageTracker: root.imageTracker
        anchorGroupManager: root.anchorGroupManager
        imageTrackingUIController: root.imageTrackingUIController
        sectorIndicatorUI: root.sectorIndicatorUI
        facilityScanCoordinator: root.facilityScanCoordinator
        buttonFlipper: flipper
        markerManager: markers
        sensorOverviewPage: overview.logic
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

    ButtonFlipper { id: flipper; flipContainer: root.mainButton; scanImageContainer: root.scanButton; returnButtonContainer: back }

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
        // Section roots mirror Z; the label mirrors it back, or it would turn its back on the camera.
        Node3D {
            position: Qt.vector3d(0, 0.16, 0)
            scale: Qt.vector3d(1, 1, -1)

            ExcludeFromBounds {}
            BillboardLabel { label: caption }
            TextLabel { id: caption; fontFamily: Theme.family; fontSize: 0.06; maxWidth: 1; background: Theme.scrim }
        }
    }

    Panel {
        id: back
        parent: root.mainButton
        anchors.fill: parent
        active: false

        Button {
            anchors.fill: parent
            radius: height / 2
            kind: Button.Secondary
            iconName: "arrow_back"
            text: "Return"
            onClicked: workflow.HandleReturnButtonClicked()
        }
    }

    Surface {
        id: info
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: root.topInset }
        width: Math.min(parent.width - 2 * Theme.spaceL, Theme.maxDialogWidth)
        visible: workflow.sensorInfoShown
        padding: Theme.spaceM

        contentItem: RowLayout {
            spacing: Theme.spaceM

            IconBadge { iconName: "sensors"; tone: Theme.info; size: 40 }
            Label { text: workflow.sensorNameText; font: Theme.heading; elide: Text.ElideRight; Layout.fillWidth: true }
            Chip { text: workflow.sensorStatusText; tone: workflow.sensorStatusText === "Placed" ? Theme.accent : Theme.textMuted }
        }
    }

    RowLayout {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.height - root.mainButton.y + Theme.spaceM }
        spacing: Theme.spaceS

        Button { iconName: "add_location_alt"; text: "Place"; visible: workflow.placeShown; onClicked: workflow.OnPlaceClicked() }
        Button { iconName: "close"; text: "Cancel"; kind: Button.Secondary; visible: workflow.cancelShown; enabled: !workflow.busy; onClicked: workflow.OnCancelClicked() }
        Button { iconName: "check"; text: workflow.busy ? "Saving…" : "Confirm"; visible: workflow.confirmShown; enabled: !workflow.busy; onClicked: workflow.OnConfirmClicked() }
        Button { iconName: "open_with"; text: "Move"; kind: Button.Secondary; visible: workflow.moveShown; enabled: !workflow.busy; onClicked: workflow.OnMoveClicked() }
        // Over the camera's picture the danger tint would be too faint.
        Button { iconName: "delete"; text: "Delete"; kind: Button.Secondary; textColor: Theme.danger; visible: workflow.deleteShown; enabled: !workflow.busy; onClicked: workflow.OnDeleteClicked() }
    }

    SensorOverviewView { id: overview; anchors.fill: parent }
}
