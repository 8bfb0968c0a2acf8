import QtQuick
import QtQuick.Layouts
import Tillora.Assistant
import Tillora.Toolkit

// The conversation above the field for the next prompt.
Page {
    id: root

    property alias canGoBack: header.canGoBack

    signal back

    spacing: Theme.spaceS

    AIChatController { id: logic; userInputField: field; scrollRect: history }

    PageHeader {
        id: header
        title: "AI Assistant"
        onBack: root.back()

        IconButton {
            text: "New conversation"
            iconName: "restart_alt"
            Layout.rightMargin: -Theme.spaceM
            onClicked: logic.ClearConversation()
        }
    }
    ScrollView {
        id: history
        padding: Theme.spaceL
        Layout.leftMargin: -Theme.spaceL
        Layout.rightMargin: -Theme.spaceL
        Layout.fillWidth: true
        Layout.fillHeight: true

        CardList { width: parent.width; model: logic.chatContentParent; delegate: ChatBubble {} }
    }
    Composer {
        id: userInputFieldBox
        Layout.bottomMargin: Theme.spaceM

        // A long prompt scrolls, rather than push the conversation away.
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(field.height, root.height / 4)
            onMaxOffsetChanged: offset = maxOffset

            TextBox {
                id: field
                width: parent.width
                height: implicitHeight
                placeholder: "Ask about your farm"

                KeyboardAdjuster { objectToMove: userInputFieldBox }
            }
        }
        IconButton {
            text: "Send"
            iconName: "send"
            iconSize: 20
            iconColor: Theme.textOnAccent
            color: Theme.accent
            enabled: logic.sendButton
            Layout.alignment: Qt.AlignBottom
            onClicked: logic.OnSendButtonClicked()
        }
    }
}
