import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.Toolkit

// The calibrated and the uncalibrated pictures, or the one that has been tapped.
ColumnLayout {
    id: root

    required property AnchorGroupUIManager manager
    readonly property var opened: manager.popupImage
    readonly property bool isOpen: opened.name !== undefined

    ColumnLayout {
        visible: !root.isOpen
        spacing: Theme.spaceS

        Label { text: root.manager.sectionText; font: Theme.heading; Layout.fillWidth: true }

        Repeater {
            model: [true, false]

            ColumnLayout {
                id: banner

                required property bool modelData
                readonly property var images: modelData ? root.manager.calibratedImages : root.manager.uncalibratedImages

                Label { text: (banner.modelData ? "Calibrated" : "Uncalibrated") + ` (${banner.images.length})`; muted: true }

                ScrollView {
                    horizontal: true
                    visible: banner.images.length > 0
                    implicitHeight: 64
                    Layout.fillWidth: true

                    Row {
                        spacing: Theme.spaceS

                        Repeater {
                            model: banner.images.length

                            Tappable {
                                id: thumbnail

                                required property int index

                                text: banner.images[index]?.name ?? ""
                                width: 92
                                height: 64
                                padding: 2
                                radius: Theme.radiusS
                                contentItem: Picture { image: banner.images[thumbnail.index]?.image }
                                onClicked: root.manager.OpenImagePopup(banner.modelData, index)
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Button { text: "Poses"; kind: Button.Secondary; Layout.fillWidth: true; onClicked: root.manager.OpenScanInformation() }
            Button { text: "Close"; kind: Button.Secondary; Layout.fillWidth: true; onClicked: root.manager.CloseBanners() }
        }
    }

    ColumnLayout {
        visible: root.isOpen
        spacing: Theme.spaceS

        Label { text: root.opened.title ?? ""; font: Theme.heading; Layout.fillWidth: true }
        Picture {
            image: root.opened.image
            crop: false
            Layout.fillWidth: true
            Layout.preferredHeight: width * (root.opened.aspect ?? 1)
        }

        RowLayout {
            Button {
                text: "Uncalibrate"
                kind: Button.Danger
                visible: root.opened.canUncalibrate ?? false
                Layout.fillWidth: true
                onClicked: root.manager.Uncalibrate()
            }
            Button { text: "Close"; kind: Button.Secondary; Layout.fillWidth: true; onClicked: root.manager.CloseImagePopup() }
        }
    }
}
