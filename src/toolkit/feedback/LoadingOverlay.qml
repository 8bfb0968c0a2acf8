import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Toolkit
import Tillora.Widgets

Panel {
    anchors.fill: parent

    LoadingManager { id: manager; loadingPanel: panel; loadingIcon: spinner; downscale: 8 }
    Panel {
        id: panel
        anchors.fill: parent
        active: false

        StillImage { anchors.fill: parent; image: manager.blurredBackground }
        Rectangle { anchors.fill: parent; color: Theme.tint(Theme.background, 0.5) }
        InputBlocker {}
        BackHandler { onBack: manager.Leave() } // nothing behind the overlay may close meanwhile, but it may be left
        IconButton {
            x: Theme.spaceM
            y: (Theme.headerHeight - height) / 2
            visible: manager.leavable
            text: "Back"
            iconName: "arrow_back"
            radius: Theme.radius
            color: Theme.surface
            borderColor: Theme.tint(Theme.outline, 0.6)
            onClicked: manager.Leave()
        }
        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spaceXL, Theme.maxDialogWidth)
            spacing: Theme.spaceL

            Spinner { id: spinner; size: 56; spins: false; Layout.alignment: Qt.AlignHCenter }
            Paragraph {
                text: manager.loadingText
                font: Theme.heading
                horizontalAlignment: Text.AlignHCenter
                visible: text !== ""
                Layout.fillWidth: true
            }
        }
    }
}
