import Tillora.Runtime
import Tillora.Tasks
import Tillora.Toolkit

Panel {
    z: Theme.layerContent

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
