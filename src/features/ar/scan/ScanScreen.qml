import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.Media
import Tillora.Runtime
import Tillora.Toolkit
import Tillora.Widgets

// All that lies over the AR view while a picture is being scanned.
Panel {
    id: root

    required property ConfigurableImageTracker imageTracker
    required property var planeManager
    readonly property alias controller: controller
    readonly property real panelWidth: Math.min(width - 2 * Theme.spaceL, Theme.maxDialogWidth)
    property real bottomInset: 0

    ImageTrackingUIController { id: controller; imageTracker: root.imageTracker; planeManager: root.planeManager }

    Surface {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.headerHeight + Theme.spaceS }
        width: root.panelWidth
        visible: controller.navigateImageHintText !== ""
        contentItem: MarkupLabel { markup: controller.navigateImageHintText; horizontalAlignment: Text.AlignHCenter }
    }

    Panel {
        anchors.fill: parent
        active: controller.scanQRRect
        onActiveChanged: prompt.active = true

        ScanFrame {
            id: frame
            anchors.centerIn: parent
            color: controller.limited ? Theme.warning : Theme.text

            ImageView {
                anchors { fill: parent; margins: Theme.spaceXL }
                image: controller.scannerInnerImage
                crop: false
                opacity: 0.35
            }
        }

        Panel {
            id: prompt
            anchors { horizontalCenter: frame.horizontalCenter; top: frame.bottom; topMargin: Theme.spaceL }

            ScanPromptAnimationHandler { animator: fade }
            ViewCaption { text: "Point the camera at a section's picture"; visible: !controller.limited }

            SequentialAnimation {
                id: fade

                NumberAnimation { target: prompt; property: "opacity"; from: 0; to: 1; duration: 250 }
                PauseAnimation { duration: 3000 }
                NumberAnimation { target: prompt; property: "opacity"; to: 0; duration: 400 }
            }
        }

        ViewCaption {
            anchors { horizontalCenter: frame.horizontalCenter; top: frame.bottom; topMargin: Theme.spaceL }
            text: "Move closer, with the whole picture in view"
            visible: controller.limited
        }

        Button {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.bottomInset }
            kind: Button.Secondary
            iconName: "close"
            text: "Cancel Scan"
            onClicked: controller.OnCancelScanButtonClicked()

            BackHandler { onBack: controller.OnCancelScanButtonClicked() }
        }
    }

    Surface {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.bottomInset + 2 * Theme.target }
        width: root.panelWidth
        visible: controller.buttonAndStatusUI

        contentItem: RowLayout {
            Paragraph { text: controller.statusText; Layout.fillWidth: true }
            Button { text: "Track Image"; enabled: controller.trackButtonEnabled; onClicked: controller.OnTrackButtonClicked() }
        }
    }
}
