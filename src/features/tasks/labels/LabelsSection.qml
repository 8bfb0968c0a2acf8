import QtQuick
import QtQuick.Layouts
import Tillora.Tasks
import Tillora.Toolkit

// The chips of the open task's labels, and the way to their picker.
ColumnLayout {
    id: root

    readonly property alias manager: logic

    spacing: Theme.spaceXS

    LabelManagerUI { id: logic; labelsListViewManager: picker.manager }
    DetailsHeading { title: "Labels"; actionText: "Edit labels"; actionIcon: "edit"; onTriggered: sheet.show(picker) }
    Label { text: "No labels yet"; muted: true; visible: logic.cards.count === 0 }
    FlowLayoutGroup {
        horizontalSpacing: Theme.spaceS
        verticalSpacing: Theme.spaceS
        visible: logic.cards.count > 0
        Layout.fillWidth: true

        Repeater {
            model: logic.cards

            ColoredChip {
                id: chip

                NumberAnimation on opacity { from: 0; to: 1; duration: 300 }
                HoldArea { onHeld: chip.card.LabelCardHold() }
            }
        }
    }
    Sheet {
        id: sheet

        LabelsPicker {
            id: picker

            ActionRow { iconName: "add"; text: "Create Label"; ButtonAddLabel {} }
        }
    }
}
