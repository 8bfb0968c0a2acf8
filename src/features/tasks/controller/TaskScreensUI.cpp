#include "features/tasks/controller/TaskScreensUI.h"

#include "core/EventBus.h"

namespace Tillora {

void TaskScreensUI::OnEnable()
{
    Listen(taskDashBoardPanel->OpenTaskFilterPanelRequest, &TaskScreensUI::OpenTaskFilterPanelRequest);
}

void TaskScreensUI::OnStart()
{
    CloseAllPanels();
    OpenPanel(TaskDashboard);
}

void TaskScreensUI::OpenPanel(PanelType panel)
{
    switch (panel) {
    case TaskDashboard:
        taskDashBoardPanel->SetNodeActive(true);
        taskDashBoardPanel->Open();
        break;
    case TaskDetails:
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
    taskFilterPage->SetNodeActive(false);
}

} // namespace Tillora
