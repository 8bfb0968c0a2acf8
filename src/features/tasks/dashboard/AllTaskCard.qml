import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

Card {
    id: root

    required property var card

    text: card.taskTitleText
    padding: Theme.spaceM
    onClicked: card.OnCardClicked()

    contentItem: RowLayout {
        spacing: Theme.spaceM

        IconBadge { iconName: root.card.taskPriorityImage; tone: root.card.priorityColor; size: 44 }

        ColumnLayout {
            spacing: Theme.spaceXS

            Label { text: root.card.taskTitleText; font: Theme.heading; maximumLineCount: 1; Layout.fillWidth: true }

            RowLayout {
                spacing: Theme.spaceM
                Layout.minimumHeight: status.implicitHeight

                TaskFact { iconName: "event"; text: root.card.dueDateText }
                TaskFact { iconName: "person"; text: root.card.assigneeText; Layout.fillWidth: true }
                Chip {
                    id: status
                    text: root.card.statusText
                    tone: root.card.statusCategory === "active" ? Theme.info : root.card.statusCategory === "done" ? Theme.accent : Theme.textMuted
                    visible: text !== ""
                    Layout.maximumWidth: root.width / 3.5
                }
            }
        }
    }
}
