import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// An `AITaskOverviewBox`: a button while it is short, and the summary once it has grown.
Rectangle {
    id: root

    required property var card

    implicitHeight: card.height
    radius: Theme.radius
    border.color: Theme.tint(Theme.accent, 0.35)
    clip: true
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.accentSoft }
        GradientStop { position: 1; color: Theme.surface }
    }

    Tappable {
        anchors.fill: parent
        text: root.card.shortcardText
        horizontalPadding: Theme.spaceL
        visible: root.card.shortCardBox
        onClicked: root.card.StartAIOverviewProcess()

        contentItem: RowLayout {
            spacing: Theme.spaceL

            IconBadge { iconName: "auto_awesome"; size: 52 }
            ColumnLayout {
                spacing: Theme.spaceXS

                Label { text: root.card.shortcardText; font: Theme.heading; Layout.fillWidth: true }
                Paragraph { text: "Today and tomorrow at a glance"; font: Theme.caption; muted: true; Layout.fillWidth: true }
            }
        }
    }

    Item {
        anchors { fill: parent; leftMargin: Theme.spaceL; rightMargin: Theme.spaceL }
        opacity: root.card.longCardAlpha
        visible: root.card.longCardBox

        Row {
            id: heading
            y: Theme.spaceL
            height: 32
            spacing: Theme.spaceM

            IconBadge { iconName: "auto_awesome"; size: parent.height }
            Label { height: parent.height; text: "Daily Overview"; font: Theme.heading }
        }
        Paragraph {
            y: heading.y + heading.height + Theme.spaceM
            width: parent.width
            text: root.card.longcardText
            textFormat: Text.StyledText
            elide: Text.ElideNone
            onHeightChanged: root.card.SetLongCardHeight(y + height)
            Component.onCompleted: root.card.SetLongCardHeight(y + height)
        }
        Button {
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: -Theme.spaceS; bottomMargin: Theme.spaceS }
            kind: Button.Quiet
            text: "Hide"
            iconName: "expand_less"
            onClicked: root.card.CollapseToInitialState()
        }
    }
}
