import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Toolkit
import Tillora.Widgets

// One full-screen panel of the media viewer. What is declared in it fills the room between header and controls.
Panel {
    id: root

    default property alias media: stage.data
    required property MediaViewerGlobalManager manager
    property alias footer: footer.data

    signal menuRequested

    anchors.fill: parent
    active: false
    data: [
        Rectangle {
            anchors.fill: parent
            color: Theme.background

            InputBlocker {}
        },
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            RowLayout {
                spacing: Theme.spaceXS
                Layout.margins: Theme.spaceXS

                IconButton {
                    text: "Close viewer"
                    iconName: "close"
                    onClicked: root.manager.ClosePanels()

                    BackHandler { onBack: root.manager.ClosePanels() }
                }
                Label { text: root.manager.title; font: Theme.heading; Layout.fillWidth: true }
                IconButton { text: "Attachment options"; iconName: "more_vert"; onClicked: root.menuRequested() }
            }
            Item {
                id: stage
                Layout.fillWidth: true
                Layout.fillHeight: true

                EmptyState {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spaceXL
                    visible: text !== ""
                    iconName: "error_outline"
                    text: root.manager.failure
                }
            }
            ColumnLayout {
                id: footer
                enabled: root.manager.ready
                Layout.fillHeight: false
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: Theme.maxContentWidth
                Layout.margins: Theme.spaceL
            }
        }
    ]
}
