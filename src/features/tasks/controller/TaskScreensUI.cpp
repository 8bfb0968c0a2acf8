/*
 * Switches between the dashboard, details and filter pages in answer to page buttons and bus
 * events. Handlers open a page through OpenPanel, which does not close the others, and the details
 * page is then filled with a task or set up for a new one.
 */
#include "features/tasks/controller/TaskScreensUI.h"

#include "core/EventBus.h"

namespace Tillora {

void TaskScreensUI::OnEnable()
{
    // The page references must be set before this runs, as they are dereferenced here.
    Listen(Bus().TaskEvents.OnTaskDetailsDataRetrieved, &TaskScreensUI::OpenTaskDetailsAndInit);
    Listen(taskDetailsPanel->OpenTaskDashboardPanelRequest, &TaskScreensUI::OpenTaskDashboardPanelRequest);
    Listen(taskDashBoardPanel->OnCreateTaskButtonClicked, &TaskScreensUI::CreateTaskButtonClicked);
    Listen(taskDashBoardPanel->OpenTaskFilterPanelRequest, &TaskScreensUI::OpenTaskFilterPanelRequest);
    Listen(Bus().OrganizationEvents.OnCurrentOrganizationChanged, &TaskScreensUI::CloseOrganizationPages);
}

void TaskScreensUI::OnStart()
{
    // Closing comes first, or it would hide the dashboard just opened.
    CloseAllPanels();
    OpenPanel(TaskDashboard);
}

void TaskScreensUI::OpenPanel(PanelType panel)
{
    switch (panel) {
    case TaskDashboard:
        taskDashBoardPanel->SetNodeActive(true);
        // Open clears the lists and asks for them again, so a return to the dashboard also reloads
        // it.
        taskDashBoardPanel->Open();
        break;
    case TaskDetails:
        taskDetailsPanel->Open();
        break;
    case TaskFilters:
        taskFilterPage->SetNodeActive(true);
        taskFilterPage->Open();
        break;
    }
}

void TaskScreensUI::CloseAllPanels()
{
    taskDashBoardPanel->SetNodeActive(false);
    taskDetailsPanel->SetNodeActive(false);
    taskFilterPage->SetNodeActive(false);
}

void TaskScreensUI::CloseOrganizationPages()
{
    taskDetailsPanel->Dismiss();
    taskFilterPage->SetNodeActive(false);
}

void TaskScreensUI::OpenTaskDetailsAndInit(const TaskDetailsData& task)
{
    OpenPanel(TaskDetails);
    taskDetailsPanel->InitTaskDetailsPage(task);
}

void TaskScreensUI::CreateTaskButtonClicked()
{
    OpenPanel(TaskDetails);
    taskDetailsPanel->CreateTaskInitialization(std::nullopt, "New Task");
}

void TaskScreensUI::CreateSubtaskButtonClicked(quint64 parentId)
{
    OpenPanel(TaskDetails);
    taskDetailsPanel->CreateTaskInitialization(parentId, "New Subtask");
}

} // namespace Tillora
