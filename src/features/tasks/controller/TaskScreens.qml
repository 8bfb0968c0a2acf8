import Tillora.Runtime
import Tillora.Tasks

// The three task pages with their controller.
Panel {
    readonly property alias details: details

    TaskScreenManager { taskScreensUI: screens }

    TaskScreensUI {
        id: screens
        taskDashBoardPanel: dashboard.page
        taskDetailsPanel: details.page
        taskFilterPage: filter.page
    }

    TaskDashboardView { id: dashboard }
    TaskFilterView { id: filter }
    TaskDetailsView { id: details }
}
