import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.Toolkit

// The pictures scanned so far in a calibration, and the way to finish or leave it.
Surface {
    id: root

    required property CalibrationOverlayController controller

    visible: controller.calibrationActive
    padding: Theme.spaceM

    contentItem: ColumnLayout {
        spacing: Theme.spaceS

        RowLayout {
            spacing: Theme.spaceS

            ColumnLayout {
                spacing: 0
                Layout.leftMargin: Theme.spaceXS

                Label { text: "Calibration"; font: Theme.heading; Layout.fillWidth: true }
                Label { text: root.controller.sectionName; font: Theme.caption; muted: true; visible: text !== ""; Layout.fillWidth: true }
            }

            Button { text: "Exit"; kind: Button.Secondary; onClicked: root.controller.OnExitClicked() }
            Button { text: "Calibrate"; visible: root.controller.canCalibrate; onClicked: root.controller.OnCalibrateClicked() }
        }

        Paragraph { text: root.controller.statusText; Layout.fillWidth: true; Layout.leftMargin: Theme.spaceXS }

        ScrollView {
            horizontal: true
            visible: root.controller.scannedImages.count > 0
            implicitHeight: 84
            Layout.fillWidth: true

            Row {
                spacing: Theme.spaceS

                Repeater {
                    model: root.controller.scannedImages

                    Column {
                        id: thumbnail

                        required property CalibrationThumbnailCard card

                        spacing: Theme.spaceXS

                        Picture { width: 86; height: 60; image: thumbnail.card?.thumbnailImage }
                        Label {
                            width: 86
                            text: thumbnail.card?.statusLabel ?? ""
                            color: thumbnail.card?.statusColor ?? Theme.text
                            font: Theme.label
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
        }
    }
}
