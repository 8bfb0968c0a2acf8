#include "records/tasks/TaskRelatedData.h"

namespace Tillora {

void TaskFilters::Clear()
{
    *this = {.TaskStatus = TaskStatus};
}

TasksFilter TaskFilters::ToTasksFilter() const
{
    TasksFilter filter;
    if (Assignee)
        filter.AssigneeID = Assignee->Id;
    filter.ProjectID = ProjectID;
    filter.FromTime = StartDate;
    filter.ToTime = EndDate;
    filter.Labels.emplace();
    for (const LabelData& label : Labels)
        filter.Labels->push_back(label.Id);
    filter.Priorities.emplace();
    for (const auto& level : Priorities)
        filter.Priorities->append(level->Name.toLower()); // shown as "High", known to the backend as "high"
    if (!TaskStatus.isEmpty())
        filter.StatusNames = QStringList{TaskStatus};
    return filter;
}

} // namespace Tillora
