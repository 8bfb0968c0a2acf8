import QtQuick
import Tillora.Toolkit
import Tillora.Viewer

// The switches of a ToggleListPanel.
ViewerSheet {
    id: root

    property string iconName
    property color tone: Theme.accent
    readonly property ToggleListPanel list: logic as ToggleListPanel

    CardList {
        width: parent.width
        model: root.list.rows
        spacing: Theme.spaceXS

        delegate: Toggle {
            id: row

            required property var card

            text: card.nameText
            on: card.isOn
            height: 56
            leftPadding: badge.x + badge.width + Theme.spaceM
            rightPadding: Theme.spaceM
            color: on ? Theme.surfaceRaised : "transparent"
            onClicked: card.Toggle()

            IconBadge {
                id: badge
                x: Theme.spaceS
                anchors.verticalCenter: parent.verticalCenter
                iconName: root.iconName
                tone: row.on ? root.tone : Theme.textMuted
            }
        }
    }
    EmptyState {
        width: parent.width
        visible: root.list.load.empty || root.list.load.failed
        iconName: root.iconName
        text: root.list.emptyStateMessage
        load: root.list.load
    }
}
