import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.DevPages
import Tillora.Runtime
import Tillora.Toolkit

// Calibrates the demo pictures, and keeps their poses in a file.
ARDeveloperPage {
    id: root

    view.startFailed: lifecycle.failed

    ARLifecycleManager { id: lifecycle; arSession: root.view.session; arSessionOrigin: root.view.origin }
    DemoPictures { site: root.view.greenhouse; anchorGroupManager: anchorGroups }
    ConfigurableImageTracker { id: tracker; trackedImageManager: root.view.trackedImageManager; anchorManager: root.view.anchorManager }

    Panel {
        anchors.fill: parent

        AnchorGroupManager { id: anchorGroups; imageTracker: tracker; anchorManager: root.view.anchorManager; setImageTrackerIfUninitialized: true }
        AnchorGroupFileManager { anchorGroupManager: anchorGroups; anchorGroupUIManager: screen.manager }

        AnchorGroupScreen {
            id: screen
            anchors.fill: parent
            anchorGroupManager: anchorGroups
            manageCoreInitExternally: false
            bottomInset: root.view.controlsInset

            menuExtras: [
                Button { text: "Save"; kind: Button.Quiet; Layout.fillWidth: true; onClicked: demo.SavePositions() },
                Button { text: "Load"; kind: Button.Quiet; Layout.fillWidth: true; onClicked: demo.LoadPositions() },
                Button { text: "Restart"; kind: Button.Quiet; Layout.fillWidth: true; onClicked: demo.ReinitializeUI() }
            ]
        }

        AnchorGroupDemoInitializer { id: demo }
    }
}
