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
    function focusOnShow(page: var) {
        for (let item = page.Window.activeFocusItem; item; item = item.parent) {
            if (item === page)
                return;
        }
        if (page.visible)
            page.takeFocus();
    }

    // The dashboard takes the focus that a page leaves lying nowhere to be seen as it goes.
    function reclaimFocus() {
        const focused = dashboard.Window.activeFocusItem;
        if (dashboard.enabled && (!focused || focused === dashboard.Window.contentItem || !focused.visible))
            dashboard.takeFocus();
    }

    function pageToggled(page: var) {
        if (page.visible)
            focusOnShow(page);
        else
            reclaimFocus();
    }

    TaskScreenManager { taskScreensUI: screens }

    TaskScreensUI {
        id: screens
        taskDashBoardPanel: dashboard.page
        taskDetailsPanel: details.page
        taskFilterPage: filter.page
    }

    TaskDashboardView {
        id: dashboard
        enabled: !root.dashboardCovered
        onEnabledChanged: root.reclaimFocus()
    }
    TaskFilterView { id: filter; onVisibleChanged: root.pageToggled(filter) }
    TaskDetailsView { id: details; onVisibleChanged: root.pageToggled(details) }
}
