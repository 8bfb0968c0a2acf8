#include "features/tasks/controller/TaskEdits.h"

#include "core/SessionRecords.h"
#include "core/text/Days.h"

namespace Tillora {

FailureReport EditFailure()
{
    return {.refusal = "The change could not be saved."};
}

namespace {

/// The backend has cleared a field that was sent without a value. Of the values that it cannot hold, such as an
/// assignee who is no member, nothing is known.
void Clear(TaskDetailsData& task, const UpdateTaskPayloadInput& payload, const QString& field)
{
    if (field == u"StartTime")
        task.StartTime.reset();
    else if (field == u"DueTime")
        task.DueTime.reset();
    else if (field == u"StatusName" && !payload.StatusName)
        task.StatusName.clear();
    else if (field == u"ProjectID" && !payload.ProjectID)
        task.ProjectID.clear();
    else if (field == u"AssigneeID" && !payload.AssigneeID)
        task.Assignee.reset();
}

} // namespace

void ApplyUpdate(TaskDetailsData& task, const UpdateTaskPayloadInput& payload)
{
    for (const QString& field : payload.UpdateMask) {
        const TaskFieldValue value = GetFieldValueFromPayload(payload, field);
        if (std::holds_alternative<std::monostate>(value))
            Clear(task, payload, field);
        else
            task.SetField(field, value);
    }
}

TasksFilter DailyTasksFilter(int days)
{
    const auto [from, to] = Days::Window(Days::Today(), days);
    TasksFilter filter;
    filter.AssigneeID = Data().UserData.User.Id;
    filter.FromTime = from;
    filter.ToTime = to;
    OrderByPriority(filter);
    return filter;
}

void OrderByPriority(TasksFilter& filter)
{
    filter.Orderby = Engine::EnumName(TaskListOrderByEnum::priority);
    filter.Order = Engine::EnumName(TaskListOrderEnum::desc);
}

} // namespace Tillora
