#pragma once

#include "features/tasks/dashboard/TaskDashBoardPage.h"
#include "features/tasks/filter/TaskFilterPage.h"
#include "toolkit/actions/TaskActionTargets.h"

namespace Tillora {

/// Opens the pages of the task scene. The dashboard stays in place under the other two.
class TaskScreensUI : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::TaskDashBoardPage* taskDashBoardPanel MEMBER taskDashBoardPanel)
    Q_PROPERTY(Tillora::TaskFilterPage* taskFilterPage MEMBER taskFilterPage)

public:
    enum PanelType { TaskDashboard, TaskDetails, TaskFilters };

    void OpenPanel(PanelType panel);
    void CloseAllPanels();

    void OpenTaskFilterPanelRequest() { OpenPanel(TaskFilters); }
    void OpenTaskDashboardPanelRequest() { OpenPanel(TaskDashboard); }

    Ref<TaskDashBoardPage> taskDashBoardPanel;
    Ref<TaskFilterPage> taskFilterPage;

protected:
    void OnEnable() override;
    void OnStart() override;
};

} // namespace Tillora
