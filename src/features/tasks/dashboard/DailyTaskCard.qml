import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

Card {
    id: root

    required property var card
    property real filled

    implicitWidth: 288
    implicitHeight: 164
    text: card.taskTitleText
    onClicked: card.OnCardClicked()

    NumberAnimation on filled { from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic }

    contentItem: ColumnLayout {
        spacing: Theme.spaceXS

        RowLayout {
            spacing: Theme.spaceM

            IconBadge { iconName: root.card.taskPriorityImage; tone: root.card.priorityColor; size: 40 }
            Paragraph { text: root.card.taskTitleText; font: Theme.heading; maximumLineCount: 2; lineHeight: 1; Layout.fillWidth: true }
        }

        Paragraph {
            text: root.card.descriptionText
            font: Theme.caption
            muted: true
            maximumLineCount: 2
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        RowLayout {
            TaskFact { iconName: "event"; text: root.card.dueDateText; Layout.fillWidth: true }
            Label { text: Math.round(root.card.percentComplete) + "%"; font: Theme.label }
        }

        ProgressBar { value: root.filled * root.card.percentComplete / 100; Layout.fillWidth: true; Layout.topMargin: Theme.spaceXS }
    }
}
