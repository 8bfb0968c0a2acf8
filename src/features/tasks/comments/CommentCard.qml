import QtQuick
import QtQuick.Layouts
import Tillora.Tasks
import Tillora.Toolkit

// A comment. Its author taps the text twice to edit it, and holds the card to delete it.
Rectangle {
    id: root

    required property var card
    required property Item viewport

    implicitHeight: column.implicitHeight + 2 * column.y
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.tint(Theme.outline, 0.6)
    Component.onCompleted: card.commentContent = content

    ColumnLayout {
        id: column

        x: Theme.spaceXS
        y: Theme.spaceXS
        width: root.width - 2 * x
        spacing: 0

        RowLayout {
            spacing: Theme.spaceM
            Layout.leftMargin: Theme.spaceM
            Layout.topMargin: Theme.spaceS

            IconBadge { text: root.card.commenterFirstLetters; size: 36; radius: 18; tone: root.card.isMine ? Theme.accent : Theme.info }
            ColumnLayout {
                spacing: 0

                Label { text: root.card.commenterFullName; font: Theme.label; Layout.fillWidth: true }
                Label { text: root.card.commentPostedTime; font: Theme.caption; muted: true; Layout.fillWidth: true }
            }
            IconButton {
                text: "Edit comment"
                iconName: "edit"
                iconSize: 18
                iconColor: Theme.textMuted
                visible: root.card.isMine
                Layout.topMargin: -6
                Layout.bottomMargin: -6
                onClicked: selection.EnableInputField()
            }
        }
        ValidatedTextBox {
            id: field

            flat: true
            multiline: true
            interactable: false
            accessibleName: text
            characterLimit: 10000
            validator { minLength: 1; maxLength: 100000; minNonWhiteSpaceChars: 1 }

            EditedText { id: content }
            InputFieldSelectionLogic { id: selection; enabled: root.card.isMine }
            KeyboardAdjuster { objectToMove: root.viewport }
        }
    }
    HoldArea { active: root.card.isMine && !field.editing; onHeld: root.card.CommentCardHold() }
}
