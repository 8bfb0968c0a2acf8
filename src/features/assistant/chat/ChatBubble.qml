import QtQuick
import Tillora.Assistant
import Tillora.Toolkit

// A prompt on the right, or an answer on the left beside the assistant's badge. As wide as its text needs.
Item {
    id: root

    required property var card
    readonly property bool fromUser: card instanceof UserChatBox
    readonly property real indent: badge.width + Theme.spaceS

    implicitHeight: bubble.height

    IconBadge { id: badge; size: 32; iconName: "auto_awesome"; visible: !root.fromUser }
    Rectangle {
        id: bubble
        x: root.fromUser ? root.width - width : root.indent
        width: message.contentWidth + 2 * message.x
        height: message.height + 2 * message.y
        radius: Theme.radius
        color: root.fromUser ? Theme.accentSoft : Theme.surface
        border.color: root.fromUser ? Theme.tint(Theme.accent, 0.3) : Theme.tint(Theme.outline, 0.6)

        Paragraph {
            id: message
            x: 14
            y: Theme.spaceM
            width: Math.min(root.width - root.indent, 560) - 2 * x
            textFormat: root.fromUser ? Text.PlainText : Text.RichText
            text: root.card.userPromptText ?? root.card.aiResponseText ?? ""
            elide: Text.ElideNone
            lineHeight: 1.15
        }
    }
}
