import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.DevPages
import Tillora.Runtime
import Tillora.Toolkit

// The organization's pictures on the standalone screen: the one place where a picture can be uncalibrated.
ARDeveloperPage {
    id: root

    view.startFailed: lifecycle.failed

    ARLifecycleManager { id: lifecycle; arSession: root.view.session; arSessionOrigin: root.view.origin }
    ARComponentInitializer { anchorGroupManager: anchorGroups; imageTracker: tracker }
    ConfigurableImageTracker { id: tracker; trackedImageManager: root.view.trackedImageManager; anchorManager: root.view.anchorManager }

    Panel {
        anchors.fill: parent

        AnchorGroupPackageController { id: bridge }
        AnchorGroupManager { id: anchorGroups; imageTracker: tracker; anchorManager: root.view.anchorManager }
        AnchorGroupScreen { id: screen; anchors.fill: parent; anchorGroupManager: anchorGroups; bottomInset: root.view.controlsInset }
    }

    ControlCard {
        view: root.view
        visible: screen.manager.shownUi === AnchorGroupUIManager.NoUi

        Button { text: "Start Calibration"; Layout.fillWidth: true; onClicked: bridge.HandleUserJoinedARForCalibration() }
    }
}
