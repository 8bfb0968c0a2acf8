import QtQuick
import Tillora.Runtime
import Tillora.Tasks

// The three task pages with their controller.
Panel {
    id: root

    readonly property alias details: details
    // The dashboard stays active below the other pages; once one fully covers it, Tab no longer walks its cards.
    readonly property bool dashboardCovered: covers(details) || covers(filter)

    function covers(page: Item): bool {
        return page.visible && page.opacity === 1;
    }

    // A page that comes up takes the focus, so that Tab goes on within it.
    function focusOnShow(page: Item) {
        for (let item = page.Window.activeFocusItem; item; item = item.parent) {
            if (item === page)
                return;
        }
        if (page.visible)
            page.forceActiveFocus();
    }

    TaskScreenManager { taskScreensUI: screens }

    TaskScreensUI {
        id: screens
        taskDashBoardPanel: dashboard.page
        taskDetailsPanel: details.page
        taskFilterPage: filter.page
    }

    TaskDashboardView { id: dashboard; enabled: !root.dashboardCovered }
    TaskFilterView { id: filter; onVisibleChanged: root.focusOnShow(filter) }
    TaskDetailsView { id: details; onVisibleChanged: root.focusOnShow(details) }

    Connections {
        target: root

        function onDashboardCoveredChanged() {
            if (!root.dashboardCovered)
                root.focusOnShow(dashboard);
        }
    }
}
