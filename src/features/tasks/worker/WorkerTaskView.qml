import QtQuick
import Tillora.Assistant
import Tillora.Runtime
import Tillora.Tasks
import Tillora.Toolkit

// The worker's tasks of the day. As tall as its cards: put it in a ScrollView, and call `panel.InitializeDailyTasks()`.
Panel {
    id: root

    readonly property alias panel: logic

    implicitHeight: column.implicitHeight

    WorkerTaskPannel {
        id: logic
        emptyStateCard: noTasks.logic
        loadingIndicator: loading
        popupController: sheet.controller
        statusPanelToShow: statuses
        statusListViewManager: statuses.manager
    }

    Column {
        id: column
        width: root.width
        spacing: Theme.spaceM

        CardList { width: parent.width; model: logic.overviewCards; delegate: AITaskOverviewCard {} }
        CardList { width: parent.width; model: logic.workerCardContainer; delegate: WorkerCard {} }
        EmptyStateCard { id: noTasks; width: parent.width; iconName: "task_alt" }
        LoadingIndicator { id: loading; width: parent.width; active: false }
    }

    Sheet {
        id: sheet

        StatusPicker { id: statuses; manager.allowDeselectInSingleMode: false }
    }
}
