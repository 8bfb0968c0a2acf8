import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// A subtask or the parent of the open task.
Card {
    id: root

    required property var card
    // Goes before the status.
    property string relation
    property bool holdable: false

    signal held

    text: card.titleText
    padding: Theme.spaceM
    onClicked: if (!hold.interaction.completed) card.OpenTask()

    contentItem: RowLayout {
        spacing: Theme.spaceM

        IconBadge { iconName: root.card.priorityImage; tone: root.card.priorityColor }
        ColumnLayout {
            spacing: 2

            Paragraph { text: root.card.titleText; maximumLineCount: 2; Layout.fillWidth: true }
            Label {
                text: (root.relation ? root.relation + " · " : "") + root.card.statusText
                font: Theme.caption
                muted: true
                Layout.fillWidth: true
            }
        }
        Icon { name: "chevron_right"; color: Theme.textMuted }
    }

    HoldArea { id: hold; active: root.holdable; onHeld: root.held() }
}
