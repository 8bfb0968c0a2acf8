import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// One row of a picker, painted from its `ListViewEntry`.
Column {
    id: root

    required property var entry
    required property int rowHeight

    signal picked
    signal unfolded
    signal focused
    // Up or Down: the row before or after it.
    signal stepped(int by)

    function takeFocus() {
        row.forceActiveFocus(Qt.TabFocusReason);
    }

    function orElse(color: color, fallback: color): color {
        return color.valid ? color : fallback;
    }

    // A record's own colour may be bright, and the text on it always is.
    function subdued(color: color): color {
        return Qt.darker(color, Math.max(1, color.hsvValue / 0.35));
    }

    objectName: entry.title

    Tappable {
        id: row

        width: root.width
        height: root.rowHeight
        leftPadding: Theme.spaceM
        rightPadding: Theme.spaceM
        text: root.entry.text
        enabled: root.entry.interactable
        opacity: 1 // a row that cannot be picked is still there to be read
        color: root.entry.background.valid ? root.subdued(root.entry.background)
            : root.entry.outline ? Theme.accentSoft : Theme.surfaceRaised
        borderColor: root.orElse(root.entry.outlineColor, root.entry.outline ? Theme.accent : "transparent")
        Accessible.role: Accessible.ListItem
        Accessible.checked: root.entry.toggled || root.entry.outline
        onClicked: root.picked()
        onVisualFocusChanged: if (visualFocus) root.focused()
        Keys.onUpPressed: root.stepped(-1)
        Keys.onDownPressed: root.stepped(1)

        contentItem: RowLayout {
            spacing: Theme.spaceM

            Icon { name: root.entry.icon; color: root.orElse(root.entry.iconColor, Theme.textMuted) }
            Label { text: root.entry.text; color: root.orElse(root.entry.textColor, Theme.text); Layout.fillWidth: true }
            Label { text: root.entry.detail; muted: true; visible: text !== ""; Layout.maximumWidth: root.width / 3 }
            Icon {
                name: root.entry.hasToggle ? (root.entry.toggled ? "check_circle" : "radio_button_unchecked")
                    : root.entry.deleteIcon ? "delete"
                    : root.entry.outline ? "check" : ""
                color: root.entry.deleteIcon ? Theme.danger
                    : root.orElse(root.entry.textColor, root.entry.outline ? Theme.accent : Theme.textMuted)
                visible: name !== ""
            }
            IconButton {
                text: "Operations of " + root.entry.text
                iconName: "expand_more"
                rotation: root.entry.expanded ? 180 : 0
                visible: root.entry.operations.length > 0
                onClicked: root.unfolded()

                Behavior on rotation {
                    NumberAnimation { duration: Theme.quick }
                }
            }
        }
    }
    Repeater {
        model: root.entry.expanded ? root.entry.operations : []

        SectionElementBox {
            required property string modelData

            width: root.width
            sectionText: modelData
        }
    }
}
