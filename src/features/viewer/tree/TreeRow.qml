import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// Shows whichever row its ModelHierarchyTreeItem has at the moment.
Tappable {
    id: root

    required property var card
    property real indentPerLevel: 14

    text: card.nameLabel
    y: card.position * height
    visible: card.position >= 0
    // Deep rows stop moving right before their names get too short to tell apart.
    leftPadding: Math.min(indentPerLevel * card.depth, width / 3)
    radius: Theme.radiusS
    color: card.highlighted ? Theme.tint(Theme.info, 0.25) : "transparent"
    Accessible.role: Accessible.TreeItem
    Accessible.selected: card.highlighted
    // The second click of a double click is reported as nothing else.
    onClicked: card.Tap()
    onDoubleClicked: card.Tap()

    // Views are pooled, so the order of the focus chain is not that of the list: keys go from row to row.
    Keys.onTabPressed: event => root.step(root, event.modifiers & Qt.ShiftModifier ? -1 : 1)
    Keys.onBacktabPressed: root.step(root, -1)
    Keys.onUpPressed: root.focusRow(-1, false)
    Keys.onDownPressed: root.focusRow(1, false)
    Keys.onRightPressed: if (card.hasChildren && !card.isExpanded) card.ToggleExpand()
    Keys.onLeftPressed: if (card.hasChildren && card.isExpanded) card.ToggleExpand()

    onActiveFocusChanged: enter(root)

    function views() {
        return Array.from(parent.children).filter(item => item.card !== undefined && item.visible);
    }

    function stops() {
        return [root, expand, eye].filter(stop => stop.visible);
    }

    // Tab and Shift+Tab: through the row's own buttons, then on to the next row.
    function step(from, direction) {
        const own = stops();
        const next = own.indexOf(from) + direction;
        if (next >= 0 && next < own.length)
            own[next].forceActiveFocus(Qt.ShortcutFocusReason);
        else
            focusRow(direction, direction < 0);
    }

    // Tab from before the list lands on whichever view comes first among its items: on to the first row instead, or
    // from after it to the last. The moves within the list have another reason.
    function enter(stop) {
        if (stop.activeFocus)
            Qt.callLater(() => {
                const reason = stop.focusReason;
                if (!stop.activeFocus || (reason !== Qt.TabFocusReason && reason !== Qt.BacktabFocusReason))
                    return;
                const ordered = views().sort((a, b) => a.card.position - b.card.position);
                const own = ordered[reason === Qt.TabFocusReason ? 0 : ordered.length - 1].stops();
                own[reason === Qt.TabFocusReason ? 0 : own.length - 1].forceActiveFocus(Qt.ShortcutFocusReason);
            });
    }

    function focusRow(direction, atItsEnd) {
        const next = views().find(item => item.card.position === card.position + direction);
        if (next) {
            const own = next.stops();
            return own[atItsEnd ? own.length - 1 : 0].forceActiveFocus(Qt.ShortcutFocusReason);
        }
        // Past either end of the list, to what comes before or after it.
        let item = root;
        for (let hops = 0; item && hops < 200 && isInList(item); ++hops)
            item = item.nextItemInFocusChain(direction > 0);
        if (item && !isInList(item))
            item.forceActiveFocus(Qt.ShortcutFocusReason);
    }

    function isInList(item) {
        for (let above = item; above; above = above.parent) {
            if (above === root.parent)
                return true;
        }
        return false;
    }

    contentItem: RowLayout {
        spacing: 0

        Item {
            implicitWidth: 40
            Layout.fillHeight: true

            IconButton {
                id: expand
                anchors.fill: parent
                visible: root.card.hasChildren
                text: (root.card.isExpanded ? "Collapse " : "Expand ") + root.text
                iconName: root.card.isExpanded ? "expand_more" : "chevron_right"
                iconColor: Theme.textMuted
                radius: Theme.radiusS
                onClicked: root.card.ToggleExpand()
                onActiveFocusChanged: root.enter(expand)
                Keys.onTabPressed: event => root.step(expand, event.modifiers & Qt.ShiftModifier ? -1 : 1)
                Keys.onBacktabPressed: root.step(expand, -1)
            }
            Icon {
                anchors.centerIn: parent
                visible: !root.card.hasChildren
                name: root.card.isGroup ? "category" : "circle"
                size: root.card.isGroup ? 18 : 6
                color: Theme.textMuted
            }
        }
        Label {
            text: root.text
            font: Qt.font({
                family: Theme.family,
                pixelSize: Theme.body.pixelSize,
                weight: root.card.depth === 0 ? Font.DemiBold : Font.Normal,
                strikeout: !root.card.isVisible
            })
            opacity: root.card.isVisible ? 1 : Theme.disabledOpacity
            Accessible.ignored: true
            Layout.fillWidth: true
        }
        IconButton {
            id: eye
            visible: root.card.hasEye
            text: (root.card.isVisible ? "Hide " : "Show ") + root.text
            iconName: root.card.isVisible ? "visibility" : "visibility_off"
            iconSize: 20
            iconColor: root.card.isVisible ? Theme.textMuted : Theme.tint(Theme.text, Theme.disabledOpacity)
            onClicked: root.card.ToggleVisibility()
            onActiveFocusChanged: root.enter(eye)
            Keys.onTabPressed: event => root.step(eye, event.modifiers & Qt.ShiftModifier ? -1 : 1)
            Keys.onBacktabPressed: root.step(eye, -1)
        }
    }
}
