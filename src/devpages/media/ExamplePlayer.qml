import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Runtime
import Tillora.Toolkit

// A video that plays by itself, with two controls of its own.
Panel {
    id: root

    property string pathOrUrl

    SmartStreamPlayPauseButton { id: playPause; smartStreamPlayer: video.player }
    SmartStreamMuteButton { id: mute; smartStreamPlayer: video.player }
    DemoSmartMediaPlayPauseButton { id: playLabel }
    DemoSmartMediaMuteButton { id: muteLabel }

    ColumnLayout {
        width: root.width

        VideoView { id: video; player.examplePathOrUrl: root.pathOrUrl; implicitHeight: 200; Layout.fillWidth: true }
        RowLayout {
            Button { text: playLabel.buttonText; Layout.fillWidth: true; onClicked: playPause.Click() }
            Button { text: muteLabel.buttonText; kind: Button.Secondary; Layout.fillWidth: true; onClicked: mute.MuteOrUnmute() }
        }
    }
}
