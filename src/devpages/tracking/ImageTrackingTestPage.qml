import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.DevPages
import Tillora.Toolkit

ARDeveloperPage {
    id: root

    DemoPictures { site: root.view.greenhouse }
    ConfigurableImageTracker { id: tracker; trackedImageManager: root.view.trackedImageManager; anchorManager: root.view.anchorManager }
    ImageTrackingTestController { id: test; arSession: root.view.session; xrOrigin: root.view.origin; imageTracker: tracker }

    ControlCard {
        view: root.view

        RowLayout {
            spacing: Theme.spaceS

            Rectangle { implicitWidth: 14; implicitHeight: 14; radius: 7; color: test.statusIndicator }
            Label { text: test.statusText; font: Theme.heading; Layout.fillWidth: true }
        }

        Paragraph { text: test.detailText; muted: true; Layout.fillWidth: true }

        RowLayout {
            Button { text: "Load AR"; kind: Button.Secondary; enabled: !test.arReady; Layout.fillWidth: true; onClicked: test.LoadAR() }
            Button { text: "Unload AR"; kind: Button.Secondary; enabled: test.arReady; Layout.fillWidth: true; onClicked: test.UnloadAR() }
        }

        RowLayout {
            Button {
                text: test.isTracking ? "Stop Tracking" : "Start Tracking"
                enabled: test.canTrack
                Layout.fillWidth: true
                onClicked: test.ToggleTracking()
            }
            Button { text: "Reset"; kind: Button.Secondary; visible: test.trackedCount > 0 || test.isTracking; onClicked: test.Reset() }
        }
    }
}
