import QtQuick
import Tillora.AR
import Tillora.Facilities
import Tillora.Runtime
import Tillora.Toolkit

// Work on site: scanning a section's picture, calibration, and the field workflows that a scan leads to.
Panel {
    id: root

    z: Theme.layerContent

    ARLifecycleManager { id: lifecycle; arSession: view.session; arSessionOrigin: view.origin }
    ARComponentInitializer { id: initializer; anchorGroupManager: anchorGroups; imageTracker: tracker }
    ConfigurableImageTracker { id: tracker; trackedImageManager: view.trackedImageManager; anchorManager: view.anchorManager }

    ScannerDispatcher {
        id: dispatcher
        anchorGroupManager: anchorGroups
        arComponentInitializer: initializer
        imageTracker: tracker
        scanImageContainer: scanButton
        sectorIndicatorUI: sector.controller
        imageTrackingUIController: scanScreen.controller
        calibrationOverlayController: calibration
        fieldInspectionWorkflowController: inspection.controller
        sensorPlacementWorkflowController: sensors.workflow
        unregisteredImageHandler: UnregisteredImageHandler { calibrationOverlayController: calibration }
    }

    FacilityScanCoordinator {
        id: facilityScan
        imageTracker: tracker
        imageTrackingUIController: scanScreen.controller
        anchorGroupManager: anchorGroups
        arComponentInitializer: initializer
    }

    CalibrationOverlayController {
        id: calibration
        anchorGroupManager: anchorGroups
        imageTracker: tracker
        imageTrackingUIController: scanScreen.controller
    }

    ARView { id: view; anchors.fill: parent; bottomInset: Theme.navBarHeight; startFailed: lifecycle.failed }

    Panel {
        name: "Anchor Groups"
        anchors.fill: parent

        AnchorGroupPackageController { calibrationOverlayController: calibration }
        AnchorGroupManager { id: anchorGroups; imageTracker: tracker; anchorManager: view.anchorManager }
        AnchorGroupScreen { anchors.fill: parent; anchorGroupManager: anchorGroups; bottomInset: view.controlsInset }
    }

    FieldInspection {
        id: inspection
        anchors.fill: parent
        arView: view
        controlsInset: view.controlsInset + mainButton.height + Theme.spaceS
        topInset: Theme.headerHeight
        panelTopInset: sector.y + sector.height + Theme.spaceS
        controller.imageTracker: tracker
        controller.anchorGroupManager: anchorGroups
        controller.imageTrackingUIController: scanScreen.controller
        controller.sectorIndicatorUI: sector.controller
        controller.returnButton: returnClicks
        controller.buttonFlipper: flipper
        controller.facilityScanCoordinator: facilityScan
        controller.popupController: sheet.controller
        controller.panelFieldInspectionOperations: operations
        controller.inspectionTaskOverviewPage: inspectionTasks.logic
    }

    ScanScreen {
        id: scanScreen
        anchors.fill: parent
        imageTracker: tracker
        planeManager: view.planeManager
        bottomInset: view.controlsInset
    }

    SectorIndicator {
        id: sector
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.headerHeight + Theme.spaceS }
        maxWidth: scanScreen.panelWidth
    }

    CalibrationOverlay {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.headerHeight + Theme.spaceS }
        width: scanScreen.panelWidth
        controller: calibration
    }

    SensorPlacement {
        id: sensors
        anchors.fill: parent
        view: view
        imageTracker: tracker
        anchorGroupManager: anchorGroups
        imageTrackingUIController: scanScreen.controller
        sectorIndicatorUI: sector.controller
        facilityScanCoordinator: facilityScan
        buttonFlipper: flipper
        returnButton: returnClicks
        controlsInset: view.controlsInset + mainButton.height + Theme.spaceS
        topInset: sector.y + sector.height + Theme.spaceS
    }

    // The scene's main button.
    Item {
        id: mainButton
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: view.controlsInset }
        width: 168
        height: 56
        visible: !view.unavailable

        ButtonFlipper { id: flipper; flipContainer: mainButton; scanImageContainer: scanButton; returnButtonContainer: returnButton }
        Panel {
            id: scanButton
            anchors.fill: parent

            Button { anchors.fill: parent; radius: height / 2; iconName: "center_focus_strong"; text: "Scan"; onClicked: dispatcher.ClickScanButton() }
        }
        Panel {
            id: returnButton
            anchors.fill: parent
            active: false

            ARButton { id: returnClicks }
            Button { anchors.fill: parent; radius: height / 2; iconName: "arrow_back"; text: "Return"; kind: Button.Secondary; onClicked: returnClicks.Click() }
        }
    }

    InspectionOverviewView { id: inspectionTasks }

    Sheet {
        id: sheet

        SheetPage {
            id: operations
            title: "Operations"

            ActionRow { iconName: "center_focus_strong"; text: "Calibration"; description: "Register where the space's images hang"; ButtonCalibrationOperation { isAR: true } }
            ActionRow { iconName: "fact_check"; text: "Field Inspection"; description: "Review and place findings on site"; ButtonFieldInspectionOperation {} }
        }
    }
}
