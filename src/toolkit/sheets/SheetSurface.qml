import QtQuick
import Tillora.Toolkit
import Tillora.Widgets

// Covers the window while its owner is visible. For that time it is drawn in `host`, above the header and the bottom
// bar; the panels inside it still belong to the owner's scene, and go with it.
FocusScope {
    id: root

    required property Item owner
    property Item host: Stage.sheetLayer
    // Where the focus was when it opened, and whether that showed its ring.
    property Item focusBefore: null
    property bool ringBefore: false

    signal dismissed

    // Whether something outside it has taken the focus since it opened.
    function focusTaken(): bool {
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item === root)
                return false;
        }
        return Window.activeFocusItem !== null && Window.activeFocusItem !== Window.contentItem;
    }

    parent: owner.visible && host ? host : owner
    anchors.fill: parent

    InputBlocker {
        onClicked: root.dismissed()
    }
    BackHandler { onBack: root.dismissed() }

    // Tab then begins inside it, and an edit behind it ends. Closed, it hands the focus back, so that Tab goes on
    // from the field that opened it.
    Connections {
        target: root.owner

        function onVisibleChanged() {
            if (root.owner.visible) {
                root.focusBefore = root.Window.activeFocusItem;
                root.ringBefore = root.focusBefore?.visualFocus ?? false;
                root.forceActiveFocus();
            } else if (root.focusBefore?.visible && root.focusBefore.enabled && !root.focusTaken()) {
                root.focusBefore.forceActiveFocus(root.ringBefore ? Qt.TabFocusReason : Qt.OtherFocusReason);
            }
        }
    }
}
