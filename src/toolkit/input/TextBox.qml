import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit
import Tillora.Widgets

// A text input that wraps and grows with its text. Declare its validator, tracker and the like inside it.
InputField {
    id: root

    property string label
    property string errorText
    property string accessibleName: label || placeholder
    property alias font: edit.font
    property alias textColor: edit.color
    property alias inputMethodHints: edit.inputMethodHints
    property bool placeholderShown: true
    property int minimumLines: 1
    // Reads as plain text until it is edited.
    property bool flat: false
    readonly property alias focusRing: ring

    editor: edit
    implicitWidth: 240
    implicitHeight: column.implicitHeight
    // While it holds the focus it stays a stop, until its editor takes the focus over.
    activeFocusOnTab: !interactable || activeFocus
    Layout.fillWidth: true

    // The keyboard's way into an input that a double tap would open.
    Keys.onReturnPressed: { Click(); Click(); }

    TMPInputFocusRing { id: ring }
    InputFieldDragForwarder { id: drags }

    Column {
        id: column
        width: root.width
        spacing: Theme.spaceXS

        Label { width: parent.width; text: root.label; font: Theme.label; muted: true; visible: text !== "" }
        Rectangle {
            width: parent.width
            height: edit.height
            radius: Theme.radius
            color: root.flat && !root.editing ? "transparent" : Theme.surface
            border.width: ring.focusRing || root.activeFocus ? 2 : 1
            border.color: ring.focusRing ? (ring.color.a > 0 ? ring.color : Theme.accent)
                : root.activeFocus ? Theme.text
                : root.errorText !== "" ? Theme.danger
                : root.flat ? "transparent" : Theme.outline

            FontMetrics { id: metrics; font: edit.font }
            TextEdit {
                id: edit
                width: parent.width
                height: Math.max(implicitHeight, root.minimumLines * metrics.height + 2 * topPadding)
                leftPadding: Theme.spaceM
                rightPadding: Theme.spaceM
                topPadding: Math.max(Theme.spaceS, (Theme.target - metrics.height) / 2)
                bottomPadding: topPadding
                enabled: root.interactable
                activeFocusOnTab: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                font: Theme.body
                color: Theme.text
                selectionColor: Theme.accent
                selectedTextColor: Theme.textOnAccent
                Accessible.role: Accessible.EditableText
                Accessible.name: root.accessibleName
            }
            Label {
                x: edit.leftPadding
                y: edit.topPadding
                width: parent.width - 2 * x
                text: root.placeholder
                font: edit.font
                color: Theme.tint(Theme.textMuted, 0.75)
                visible: root.placeholderShown && root.text === "" && edit.preeditText === ""
            }
            MouseArea {
                anchors.fill: parent
                visible: !root.interactable
                preventStealing: !drags.forwarding
                onClicked: root.Click()
                Accessible.role: Accessible.Button
                Accessible.name: root.accessibleName
            }
        }
        Paragraph { width: parent.width; text: root.errorText; font: Theme.caption; color: Theme.danger; visible: text !== "" }
    }
}
