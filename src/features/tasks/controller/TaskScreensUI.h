#pragma once

#include "features/tasks/dashboard/TaskDashBoardPage.h"
#include "features/tasks/details/TaskDetailsPage.h"
#include "features/tasks/filter/TaskFilterPage.h"
#include "toolkit/actions/TaskActionTargets.h"

namespace Tillora {

/// Opens the pages of the task scene. The dashboard stays in place under the other two.
class TaskScreensUI : public Engine::Component, public ISubtaskCreator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::TaskDashBoardPage* taskDashBoardPanel MEMBER taskDashBoardPanel)
    Q_PROPERTY(Tillora::TaskDetailsPage* taskDetailsPanel MEMBER taskDetailsPanel)
    Q_PROPERTY(Tillora::TaskFilterPage* taskFilterPage MEMBER taskFilterPage)

public:
    enum PanelType { TaskDashboard, TaskDetails, TaskFilters };

    void OpenPanel(PanelType panel);
    void CloseAllPanels();
    void CloseDetailsPage() { taskDetailsPanel->SetNodeActive(false); }

    void OpenTaskDetailsAndInit(const TaskDetailsData& task);
    void CreateTaskButtonClicked();
    void CreateSubtaskButtonClicked(quint64 parentId) override;
    void OpenTaskFilterPanelRequest() { OpenPanel(TaskFilters); }
    void OpenTaskDashboardPanelRequest() { OpenPanel(TaskDashboard); }
    /// Leaves only the dashboard, which the switch then fills with the new organization's tasks.
    void CloseOrganizationPages();

    Ref<TaskDashBoardPage> taskDashBoardPanel;
    Ref<TaskDetailsPage> taskDetailsPanel;
    Ref<TaskFilterPage> taskFilterPage;

protected:
    void OnEnable() override;
    void OnStart() override;
};

} // namespace Tillora
