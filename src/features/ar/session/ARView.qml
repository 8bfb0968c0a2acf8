import QtQuick
import Tillora.AR
import Tillora.Toolkit
import Tillora.XR

// The AR view with the greenhouse as its simulated site. What is declared in it lies above the picture.
XrView {
    id: root

    readonly property alias greenhouse: greenhouse
    property bool startFailed: false
    readonly property bool unavailable: startFailed || session.unsupported
    // How much of the bottom edge something else covers, and how much that makes with the hint.
    property real bottomInset: 0
    readonly property real controlsInset: bottomInset + (hint.visible ? hint.height : 0) + Theme.spaceL

    GreenhouseSite { id: greenhouse; site: root.site }

    Rectangle {
        id: hint
        anchors { bottom: parent.bottom; bottomMargin: root.bottomInset }
        width: parent.width
        height: 28
        color: Theme.scrim
        visible: root.site.shown

        Label {
            anchors.fill: parent
            text: "Simulated site: W A S D to walk, drag to look"
            font: Theme.caption
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        visible: root.unavailable

        EmptyState {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spaceXL, Theme.maxDialogWidth)
            iconName: "videocam_off"
            text: "AR is not available. Check that a camera is connected and that the AR settings are right."
        }
    }
}
