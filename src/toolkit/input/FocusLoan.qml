import QtQuick

// Gives `scope` the focus while `shown`, so that Tab begins inside it and an edit behind it ends. Then it hands the
// focus back to where it was, with its ring if it showed one, unless something else has taken it meanwhile.
QtObject {
    id: root

    required property Item scope
    required property bool shown
    property Item before: null
    property bool ringBefore: false

    function takenElsewhere(): bool {
        const focused = scope.Window.activeFocusItem;
        for (let item = focused; item; item = item.parent) {
            if (item === scope)
                return false;
        }
        return focused !== null && focused !== scope.Window.contentItem && focused.visible;
    }

    onShownChanged: {
        if (shown) {
            before = scope.Window.activeFocusItem;
            ringBefore = before?.visualFocus ?? false;
            scope.forceActiveFocus();
        } else if (before?.visible && before.enabled && !takenElsewhere()) {
            before.forceActiveFocus(ringBefore ? Qt.TabFocusReason : Qt.OtherFocusReason);
        }
    }
}
