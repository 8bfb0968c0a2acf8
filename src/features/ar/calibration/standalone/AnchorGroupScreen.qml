import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.Runtime
import Tillora.Toolkit

// The anchor-group manager's own screen, over an AR view. `menuExtras` join its core menu.
Panel {
    id: root

    required property AnchorGroupManager anchorGroupManager
    property alias manageCoreInitExternally: ui.manageCoreInitExternally
    readonly property alias manager: ui
    property alias menuExtras: extras.data
    property real bottomInset: 0

    component Action: Button {
        kind: Button.Secondary
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    component Section: ColumnLayout {
        required property int index
        required property AnchorGroupUIManager of

        visible: of.shownUi === index
        spacing: Theme.spaceS
    }

    AnchorGroupUIManager { id: ui; anchorGroupManager: root.anchorGroupManager }

    ScanFrame { anchors.centerIn: parent; visible: ui.shownUi === AnchorGroupUIManager.Scanning }

    Surface {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.bottomInset }
        width: Math.min(root.width - 2 * Theme.spaceL, Theme.maxDialogWidth)
        visible: ui.shownUi !== AnchorGroupUIManager.NoUi

        contentItem: ColumnLayout {
            spacing: Theme.spaceM

            Paragraph { text: ui.statusText; muted: true; visible: ui.statusShown; Layout.fillWidth: true }

            Section {
                of: ui
                index: AnchorGroupUIManager.CoreMenu

                RowLayout {
                    Action { text: "Start Tracking"; kind: Button.Primary; onClicked: ui.OnStartTrackingButtonClicked() }
                    Action { text: "Start Calibration"; onClicked: ui.OnStartCalibrationButtonClicked() }
                }
                RowLayout {
                    Action { text: "Scan Info"; onClicked: ui.OpenBanners() }
                    Action { text: "Reload"; visible: ui.reloadShown; onClicked: ui.OnReloadButtonClicked() }
                }
                RowLayout { id: extras; visible: children.length > 0 }
            }

            Section {
                of: ui
                index: AnchorGroupUIManager.Scanning

                Action { text: "Cancel Scan"; onClicked: ui.GoBack() }
            }

            Section {
                of: ui
                index: AnchorGroupUIManager.Calibration

                MarkupLabel { markup: ui.scannedImageHelperText; Layout.fillWidth: true }
                RowLayout {
                    Action { text: "Scan Image"; onClicked: ui.OnCalibrationTrackImageButtonClicked() }
                    Action { text: "Scan Info"; onClicked: ui.OpenBanners() }
                }
                RowLayout {
                    Action { text: "Cancel"; onClicked: ui.OnCalibrationCancelButtonClicked() }
                    Action { text: "Confirm"; kind: Button.Primary; onClicked: ui.OnCalibrationConfirmButtonClicked() }
                }
            }

            Section {
                of: ui
                index: AnchorGroupUIManager.ScanInformation

                ScrollView {
                    Layout.preferredHeight: Math.min(implicitHeight, root.height / 2)
                    Layout.fillWidth: true

                    MarkupLabel {
                        id: poses
                        width: parent.width
                        markup: [ui.scannedImagesText, ui.relativePositionsText, ui.uncalibratedImagesText].join("\n\n")
                        font: Theme.caption
                    }
                }
                Action { text: "Close"; onClicked: ui.ToggleUI(AnchorGroupUIManager.Banners) }
            }

            Section {
                of: ui
                index: AnchorGroupUIManager.Banners

                AnchorBanners { manager: ui; Layout.fillWidth: true }
            }
        }
    }
}
