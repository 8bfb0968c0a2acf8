import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.DevPages
import Tillora.Toolkit

ARDeveloperPage {
    id: root

    view.startFailed: lifecycle.failed

    ARLifecycleManager { id: lifecycle; arSession: root.view.session; arSessionOrigin: root.view.origin }
    DemoPictures { site: root.view.greenhouse }
    ConfigurableImageTracker { id: tracker; trackedImageManager: root.view.trackedImageManager; anchorManager: root.view.anchorManager }
    DemoImageTrackerUIController { id: demo; imageTracker: tracker; planeManager: root.view.planeManager }
    TrackingGuideController { id: guide; arCamera: root.view.camera; guideRectTransform: frame }

    ScanFrame { id: frame; anchors.centerIn: parent; visible: demo.scanQRRect; onVisibleChanged: guide.UpdateGuideSize() }

    ControlCard {
        view: root.view

        Paragraph { text: demo.statusText; Layout.fillWidth: true }

        RowLayout {
            Button {
                text: "Set Local Images"
                kind: Button.Secondary
                enabled: demo.canSetImages
                visible: !demo.resetShown
                Layout.fillWidth: true
                onClicked: demo.SetLocalImages()
            }
            Button { text: "Reset"; kind: Button.Secondary; visible: demo.resetShown; Layout.fillWidth: true; onClicked: demo.Reset() }
            Button { text: "Track Image"; enabled: demo.canTrack; Layout.fillWidth: true; onClicked: demo.Track() }
        }
    }
}
