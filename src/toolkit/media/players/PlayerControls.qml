import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// Progress, play and pause, and the volume of a video or audio player.
ColumnLayout {
    id: root

    required property SmartStreamPlayer player
    readonly property alias buffering: buffering.shown

    spacing: 0

    SmartStreamLoadingIcon { id: buffering; smartStreamPlayer: root.player }
    SmartStreamCurrentTimeText { id: time; smartStreamPlayer: root.player }
    SmartStreamLengthText { id: length; smartStreamPlayer: root.player }
    SmartStreamProgressSlider { id: progress; smartStreamPlayer: root.player }
    SmartStreamPlayPauseButton { id: playPause; smartStreamPlayer: root.player }
    SmartStreamMuteButton { id: mute; smartStreamPlayer: root.player }
    SmartStreamVolumeSlider { id: volume; smartStreamPlayer: root.player }

    RowLayout {
        spacing: Theme.spaceM

        Label { text: time.textLabel; font: Theme.label; Layout.minimumWidth: 44 }
        Slider {
            value: progress.value
            Layout.fillWidth: true
            Accessible.name: "Position"
            onPressedChanged: pressed ? progress.PointerDown() : progress.PointerUp(value)
        }
        Label { text: length.textLabel; font: Theme.label; muted: true }
    }
    RowLayout {
        spacing: Theme.spaceXS

        IconButton {
            implicitWidth: 56
            implicitHeight: 56
            text: playPause.playing ? "Pause" : "Play"
            iconName: playPause.playing ? "pause" : "play_arrow"
            iconSize: 32
            iconColor: Theme.textOnAccent
            color: Theme.accent
            onClicked: playPause.Click()
        }
        Item { Layout.fillWidth: true }
        IconButton {
            visible: mute.shown
            text: mute.muted ? "Unmute" : "Mute"
            iconName: mute.muted ? "volume_off" : "volume_up"
            onClicked: mute.MuteOrUnmute()
        }
        Slider {
            visible: volume.shown
            value: volume.value
            Layout.preferredWidth: 130
            Accessible.name: "Volume"
            onMoved: volume.SetVolume(value)
        }
    }
}
