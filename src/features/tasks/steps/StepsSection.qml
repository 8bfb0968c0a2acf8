import QtQuick
import QtQuick.Layouts
import Tillora.Tasks
import Tillora.Toolkit

// The checklist of the open task, and how much of it is done.
ColumnLayout {
    id: root

    // What moves out of the soft keyboard's way.
    required property Item viewport
    readonly property alias manager: logic

    spacing: Theme.spaceXS

    StepManagerUI { id: logic }
    DetailsHeading {
        title: "Steps"
        note: logic.stepCount > 0 ? `${logic.completedCount} of ${logic.stepCount} done` : ""
        actionText: "Add step"
        actionIcon: "add"
        onTriggered: logic.CreateNewStepCard()
    }
    ProgressBar {
        value: logic.completedCount / Math.max(1, logic.stepCount)
        visible: logic.stepCount > 0
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceS
    }
    CardList {
        model: logic.cards
        buildAll: true
        spacing: 6
        delegate: TaskStepCard { viewport: root.viewport }
        Layout.fillWidth: true
    }
    Label { text: "No steps yet"; muted: true; visible: logic.cards.count === 0 }
    Label {
        text: "Double-tap a step to edit it, hold it to delete it."
        font: Theme.caption
        muted: true
        visible: logic.stepCount > 0
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceXS
    }
}
