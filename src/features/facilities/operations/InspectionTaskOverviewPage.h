#pragma once

#include "features/facilities/operations/OverviewPage.h"
#include "records/tasks/TaskData.h"

namespace Tillora {

/// A task that has findings.
class InspectionTaskOverviewCard : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString taskTitleText MEMBER taskTitleText NOTIFY changed)
    Q_PROPERTY(QString findingsCountText MEMBER findingsCountText NOTIFY changed)

public:
    void Setup(const TaskDetailsData& task, int findingsCount);
    Q_INVOKABLE void Click() const { OnCardClicked.Raise(taskData); }

    QString taskTitleText;
    QString findingsCountText;
    Event<TaskDetailsData> OnCardClicked;

private:
    TaskDetailsData taskData;
};

/// Lists a facility's tasks that have findings, and opens the chosen one in AR.
class InspectionTaskOverviewPage : public Tillora::OverviewPage {
    Q_OBJECT
    QML_ELEMENT

public:
    struct TaskWithFindingsData {
        TaskDetailsData TaskDetails;
        int FindingsCount = 0;
    };

    Async<> Setup(QString facility);

private:
    /// Nothing once the load has failed, or another has taken its place.
    Async<std::optional<std::vector<TaskData>>> FetchFindings(int load);
    Async<std::optional<std::vector<TaskWithFindingsData>>> FetchTasksWithFindings(int load);
    void HandleTaskCardClicked(const TaskDetailsData& task) const;
};

} // namespace Tillora
