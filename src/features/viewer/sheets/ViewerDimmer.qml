import QtQuick
import Tillora.Toolkit
import Tillora.Viewer
import Tillora.Widgets

// Dims the viewer behind a sliding panel; a tap on it, Escape and Back close that.
Rectangle {
    id: root

    required property ModelViewerSlidingPanel logic
    property Item content // the panel, in which Tab then begins
    readonly property bool open: logic.isOpen

    anchors.fill: parent
    color: "black"
    opacity: 0.4 * logic.fade
    enabled: logic.isOpen

    InputBlocker { onClicked: root.logic.Close() }
    BackHandler { onBack: root.logic.Close() }

    onOpenChanged: if (open && content) Qt.callLater(focusFirstStop)

    function focusFirstStop() {
        const stop = firstStop(content);
        if (stop)
            stop.forceActiveFocus();
    }

    function firstStop(item) {
        for (let index = 0; index < item.children.length; ++index) {
            const child = item.children[index];
            if (!child.visible || !child.enabled)
                continue;
            const stop = child.activeFocusOnTab ? child : firstStop(child);
            if (stop)
                return stop;
        }
        return null;
    }
}
