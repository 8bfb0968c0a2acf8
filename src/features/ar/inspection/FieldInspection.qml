import QtQuick
import Tillora.AR
import Tillora.Runtime
import Tillora.Toolkit

// A field inspection in a section: its markers, the finding panel, and the buttons that place and move markers.
// Lay it over the AR view, wire what the controller needs from the scene, and let the scan entry activate it.
Panel {
    id: root

    readonly property alias controller: controller
    required property var arView
    // How much of the bottom edge the scene's own buttons cover.
    property real controlsInset: 0
    property real topInset: 0
    // Where the finding panel may reach up to: below the section's label.
    property real panelTopInset: topInset

    active: false

    FieldInspectionWorkflowController {
        id: controller
        markerManager: markers
        taskCreationWorkflow: findings
        holoController: hologram
        enableHolographicToggle: true
        placeButton: place
        confirmButton: confirm
        cancelButton: cancel
        holoToggleButton: hologramToggle
    }

    InspectionMarkerManager {
        id: markers
        arRaycastManager: root.arView.raycastManager
        arCamera: root.arView.camera
        reticleTemplate: reticle
        markerTemplate: marker
        markerLayerMask: ["Inspection Markers"]
        uiLayerMask: ["UI"]
        offScreenIndicatorManager: indicators.manager
    }
    ARHolographicModelController { id: hologram }
    PlacementReticle { id: reticle; active: false }
    InspectionMarker { id: marker }
    InspectionMarkerStorage {}

    LoadFailureNote {
        load: markers.load
        anchors { top: parent.top; topMargin: root.panelTopInset; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.spaceL, Theme.maxDialogWidth)
    }

    OffScreenIndicators {
        id: indicators
        anchors.fill: parent
        camera: root.arView.camera
        topInset: root.topInset
        bottomInset: root.controlsInset + buttons.height + Theme.spaceS
    }

    Row {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.controlsInset }
        spacing: Theme.spaceS

        Panel {
            ARButton { id: place }
            Button { iconName: "add_location"; text: "Place"; onClicked: place.Click() }
        }
        Panel {
            ARButton { id: cancel }
            Button { iconName: "close"; text: "Cancel"; kind: Button.Secondary; onClicked: cancel.Click() }
        }
        Panel {
            ARButton { id: confirm }
            Button { iconName: "check"; text: "Confirm"; onClicked: confirm.Click() }
        }
        Panel {
            ARButton { id: hologramToggle }
            // Lit while the model shows.
            Button {
                iconName: "view_in_ar"
                text: "Model"
                kind: hologram.visible ? Button.Primary : Button.Secondary
                enabled: !hologram.loading
                onClicked: hologramToggle.Click()
            }
        }
    }

    Panel {
        anchors.fill: parent

        InspectionTaskCreationWorkflow { id: findings; enableTaskCreationWorkflow: true }
        FindingPanel { anchors.fill: parent; bottomInset: root.controlsInset; topInset: root.panelTopInset }
    }
}
