import QtQuick
import QtQuick.Layouts
import Tillora.Tasks
import Tillora.Toolkit

// The subtasks tab of the details page.
TaskTabSheet {
    id: root

    signal addRequested

    logic: SubtaskPanel { id: panel; animatePanel: root.animator }

    ButtonViewSubtasksInAR { id: viewInAR }
    ScrollView {
        padding: Theme.spaceL
        Layout.margins: -Theme.spaceL
        Layout.bottomMargin: 0
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            width: parent.width
            spacing: Theme.spaceM

            EmptyState {
                width: parent.width
                iconName: "account_tree"
                text: "No subtasks yet."
                visible: !panel.coverPanels && panel.cards.count === 0
            }
            CardList {
                width: parent.width
                model: panel.cards
                spacing: Theme.spaceS
                delegate: RelatedTaskCard { holdable: true; onHeld: card.OnHoldComplete() }
            }
            Label { text: "Hold a subtask to delete it."; font: Theme.caption; muted: true; visible: panel.cards.count > 0 }
        }
    }
    RowLayout {
        spacing: Theme.spaceS
        visible: panel.controlShown
        Layout.fillHeight: false

        Button {
            text: "View in AR"
            iconName: "view_in_ar"
            kind: Button.Secondary
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: viewInAR.HandleClick()
        }
        Button {
            text: "Add subtask"
            iconName: "add"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: root.addRequested()
        }
    }
}
