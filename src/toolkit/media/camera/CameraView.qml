import QtMultimedia
import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Toolkit
import Tillora.Widgets

// The full-screen viewfinder with its shutter.
Panel {
    id: root

    readonly property bool recording: logic.phase === CameraCapture.Recording
    readonly property bool failed: logic.phase === CameraCapture.Failed
    readonly property bool saving: logic.phase === CameraCapture.Saving

    function clock(seconds: int): string {
        return Math.floor(seconds / 60) + ":" + String(seconds % 60).padStart(2, "0");
    }

    anchors.fill: parent

    CameraCapture { id: logic; viewfinder: output.videoSink }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        visible: logic.phase !== CameraCapture.Closed

        InputBlocker {}
        // Back never throws away what has been captured.
        BackHandler { onBack: root.recording || root.saving ? logic.PressShutter() : logic.Cancel() }
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            RowLayout {
                spacing: Theme.spaceXS
                Layout.margins: Theme.spaceXS
                Layout.rightMargin: Theme.spaceL

                IconButton { text: "Close camera"; iconName: "close"; onClicked: logic.Cancel() }
                Label { text: logic.video ? "Video" : "Photo"; font: Theme.heading; Layout.fillWidth: true }
                Chip {
                    text: root.clock(logic.secondsRecorded) + (logic.maxSeconds > 0 ? " / " + root.clock(logic.maxSeconds) : "")
                    iconName: "fiber_manual_record"
                    tone: root.recording ? Theme.danger : Theme.textMuted
                    visible: logic.video && !root.failed
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                VideoOutput { id: output; anchors.fill: parent; visible: !root.failed }
                Spinner { anchors.centerIn: parent; size: 48; visible: logic.phase === CameraCapture.Starting || root.saving }
                ColumnLayout {
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 2 * Theme.spaceXL, Theme.maxDialogWidth)
                    visible: root.failed

                    EmptyState { iconName: "no_photography"; text: logic.failure }
                    Button { text: "Go back"; kind: Button.Secondary; Layout.alignment: Qt.AlignHCenter; onClicked: logic.Cancel() }
                }
            }
            Tappable {
                text: !logic.video ? "Shutter" : root.recording ? "Stop recording" : "Start recording"
                implicitWidth: 76
                implicitHeight: 76
                radius: height / 2
                color: Theme.surfaceRaised
                borderColor: Theme.text
                visible: !root.failed
                enabled: logic.phase === CameraCapture.Ready || root.recording
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: Theme.spaceXL
                onClicked: logic.PressShutter()

                Rectangle {
                    anchors.centerIn: parent
                    width: root.recording ? 30 : 62
                    height: width
                    radius: root.recording ? Theme.radiusS : width / 2
                    color: logic.video ? Theme.danger : Theme.text
                }
            }
        }
    }
}
