/*
 * Resets the task filters, or prunes those that name records the given organization does not have.
 */
#include "records/tasks/TaskRelatedData.h"

#include "records/organizations/OrganizationRelatedData.h"

namespace Tillora {

// The temporary copies TaskStatus before the assignment overwrites it.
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
    // Needs the facilities in Projects beforehand: against an empty list, a chosen facility is
    // dropped.
    if (ProjectID && !has(organization.Projects, *ProjectID, &ProjectData::Id))
        ProjectID.reset();
    std::erase_if(Labels,
                  [&](const LabelData& label) { return !has(organization.Labels.Items, label.Id, &LabelData::Id); });
    if (!TaskStatus.isEmpty() && !has(organization.Statuses.Items, TaskStatus, &TaskStatusData::Name))
        TaskStatus.clear();
}

} // namespace Tillora
