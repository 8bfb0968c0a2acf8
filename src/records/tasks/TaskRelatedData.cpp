#include "records/tasks/TaskRelatedData.h"

#include "records/organizations/OrganizationRelatedData.h"

namespace Tillora {

void TaskFilters::Clear()
{
    *this = {.TaskStatus = TaskStatus};
}

void TaskFilters::KeepOnlyThoseOf(const OrganizationRelatedResponseData& organization)
{
    const auto has = [](const auto& records, const auto& value, auto field) {
        return std::ranges::find(records, value, field) != records.end();
    };
    if (Assignee && !has(organization.Members, Assignee->Id, &Member::Id))
        Assignee.reset();
    if (ProjectID && !has(organization.Projects, *ProjectID, &ProjectData::Id))
        ProjectID.reset();
    std::erase_if(Labels,
                  [&](const LabelData& label) { return !has(organization.Labels.Items, label.Id, &LabelData::Id); });
    if (!TaskStatus.isEmpty() && !has(organization.Statuses.Items, TaskStatus, &TaskStatusData::Name))
        TaskStatus.clear();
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
