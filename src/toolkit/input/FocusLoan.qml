import QtQuick

// Gives `scope` the focus while `shown`, so that Tab begins inside it and an edit behind it ends. Then the focus goes
// back to the control that the keyboard had reached, unless something else has taken it meanwhile; else to
// `fallback` if the keyboard was used inside; else to nothing, so that no key reaches what is no longer shown, and
// no scroll view jumps to an input that was left long ago.
QtObject {
    id: root

    required property Item scope
    required property bool shown
    // The control whose focus ring showed when it opened.
    property Item before: null
    property Item fallback: null

    // Whether the focus is still inside, or lies nowhere to be seen.
    function leftBehind(): bool {
        const focused = scope.Window.activeFocusItem;
        for (let item = focused; item; item = item.parent) {
            if (item === scope)
                return true;
        }
        return !focused || focused === scope.Window.contentItem || !focused.visible;
    }

    onShownChanged: {
        if (shown) {
            const focused = scope.Window.activeFocusItem;
            before = focused?.visualFocus ? focused : null;
            scope.forceActiveFocus();
        } else if (leftBehind()) {
            const back = before ?? (scope.Window.activeFocusItem?.visualFocus ? fallback : null);
            if (back?.visible && back.enabled)
                back.forceActiveFocus(Qt.TabFocusReason);
            else
                scope.Window.contentItem?.forceActiveFocus();
        }
    }
}
