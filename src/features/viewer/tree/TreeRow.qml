import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// Shows whichever row its ModelHierarchyTreeItem has at the moment.
Tappable {
    id: root

    required property var card
    property real indentPerLevel: 14

    text: card.nameLabel
    y: card.position * height
    visible: card.position >= 0
    leftPadding: Math.min(indentPerLevel * card.depth, width / 2)
    radius: Theme.radiusS
    color: card.highlighted ? Theme.tint(Theme.info, 0.25) : "transparent"
    Accessible.role: Accessible.TreeItem
    Accessible.selected: card.highlighted
    // The second click of a double click is reported as nothing else.
    onClicked: card.Tap()
    onDoubleClicked: card.Tap()

    contentItem: RowLayout {
        spacing: 0

        Item {
            implicitWidth: 40
            Layout.fillHeight: true

            IconButton {
                anchors.fill: parent
                visible: root.card.hasChildren
                text: (root.card.isExpanded ? "Collapse " : "Expand ") + root.text
                iconName: root.card.isExpanded ? "expand_more" : "chevron_right"
                iconColor: Theme.textMuted
                radius: Theme.radiusS
                onClicked: root.card.ToggleExpand()
            }
            Icon {
                anchors.centerIn: parent
                visible: !root.card.hasChildren
                name: root.card.isGroup ? "category" : "circle"
                size: root.card.isGroup ? 18 : 6
                color: Theme.textMuted
            }
        }
        Label {
            text: root.text
            font: Qt.font({
                family: Theme.family,
                pixelSize: Theme.body.pixelSize,
                weight: root.card.depth === 0 ? Font.DemiBold : Font.Normal,
                strikeout: !root.card.isVisible
            })
            opacity: root.card.isVisible ? 1 : Theme.disabledOpacity
            Accessible.ignored: true
            Layout.fillWidth: true
        }
        IconButton {
            visible: root.card.hasEye
            text: (root.card.isVisible ? "Hide " : "Show ") + root.text
            iconName: root.card.isVisible ? "visibility" : "visibility_off"
            iconSize: 20
            iconColor: root.card.isVisible ? Theme.textMuted : Theme.tint(Theme.text, Theme.disabledOpacity)
            onClicked: root.card.ToggleVisibility()
        }
    }
}
