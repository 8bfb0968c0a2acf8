/*
 * Translates the kept filter choices and a status tab into the filter that a request carries,
 * ordered by priority.
 */
#include "features/tasks/filter/AllTasksFilter.h"

#include "core/DataManager.h"
#include "core/text/Days.h"
#include "features/tasks/controller/TaskEdits.h"

namespace Tillora {

TasksFilter AllTasksFilter(const TaskFilters& filters, const QString& tab)
{
    TasksFilter filter;
    if (filters.Assignee)
        filter.AssigneeID = filters.Assignee->Id;
    filter.ProjectID = filters.ProjectID;
    filter.FromTime = Days::FirstSecondOf(filters.StartDate);
    // A start and an end on the same day cover that whole day, from its first second to its last.
    filter.ToTime = Days::LastSecondOf(filters.EndDate);
    // Made present even when no label is chosen, so the filter then holds an empty list and not an
    // absent one; the priorities below are handled alike.
    filter.Labels.emplace();
    for (const LabelData& label : filters.Labels)
        filter.Labels->push_back(label.Id);
    filter.Priorities.emplace();
    for (const auto& level : filters.Priorities)
        filter.Priorities->append(level->Name.toLower()); // shown as "High", known to the backend as "high"
    filter.StatusNames = StatusesOfTab(tab);
    OrderByPriority(filter);
    return filter;
}

std::optional<QStringList> StatusesOfTab(const QString& tab)
{
    // A named tab is checked first, so it also takes precedence over a worker's active statuses.
    if (!tab.isEmpty())
        return QStringList{tab};
    if (Data().IsWorkerViewMode)
        return Data().ActiveStatusNames;
    return std::nullopt;
}

} // namespace Tillora
