import QtQuick
import Tillora.Toolkit
import Tillora.Viewer
import Tillora.Widgets

// Dims the viewer behind a sliding panel; a tap on it, Escape and Back close that.
Rectangle {
    id: root

    required property ModelViewerSlidingPanel logic

    anchors.fill: parent
    color: "black"
    opacity: 0.4 * logic.fade
    enabled: logic.isOpen

    InputBlocker { onClicked: root.logic.Close() }
    BackHandler { onBack: root.logic.Close() }
}
