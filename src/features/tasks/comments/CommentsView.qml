import QtQuick
import QtQuick.Layouts
import Tillora.Tasks
import Tillora.Toolkit

// The comments tab of the details page.
TaskTabSheet {
    id: root

    property alias page: panel.taskDetailsPage

    logic: CommentPanel {
        id: panel
        animatePanel: root.animator
        writeCommentInputField: field
        onCommentAdded: list.offset = 0
    }

    ScrollView {
        id: list

        padding: Theme.spaceL
        Layout.margins: -Theme.spaceL
        Layout.bottomMargin: 0
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            width: parent.width

            EmptyState {
                width: parent.width
                iconName: "forum"
                text: "No comments yet."
                load: panel.load
                visible: panel.load.failed || (panel.loaded && panel.cards.count === 0)
            }
            CardList {
                width: parent.width
                model: panel.cards
                buildAll: true
                spacing: Theme.spaceS
                delegate: CommentCard { viewport: list }
            }
        }
    }
    Composer {
        id: composer

        visible: panel.controlShown

        // A long comment scrolls, rather than push the list away.
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(field.height, root.height / 3)
            onMaxOffsetChanged: offset = maxOffset

            TextBox {
                id: field

                width: parent.width
                height: implicitHeight
                placeholder: "Write a comment"
                multiline: true
                characterLimit: 10000

                InputFieldValidator { id: rules; minLength: 1; maxLength: 100000; minNonWhiteSpaceChars: 1 }
                KeyboardAdjuster { objectToMove: composer }
            }
        }
        IconButton {
            text: "Send comment"
            iconName: "send"
            iconSize: 20
            iconColor: rules.valid ? Theme.textOnAccent : Theme.textMuted
            color: rules.valid ? Theme.accent : Theme.surfaceRaised
            Layout.alignment: Qt.AlignBottom
            onClicked: panel.HandleEndEdit()
        }
    }
}
