import QtQuick
import Tillora.AR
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
        mainButton: mainButton
        scanButton: scanButton
        topInset: sector.y + sector.height + Theme.spaceS
    }

    // The scene's main button.
    Item {
        id: mainButton
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: view.controlsInset }
        width: 168
        height: 56
        visible: !view.unavailable

        Panel {
            id: scanButton
            anchors.fill: parent

            Button { anchors.fill: parent; radius: height / 2; iconName: "center_focus_strong"; text: "Scan"; onClicked: dispatcher.ClickScanButton() }
        }
    }
}
