#include "features/tasks/controller/TaskEdits.h"

#include "core/SessionRecords.h"
#include "core/text/TimeUtils.h"

namespace Tillora {

FailureReport EditFailure(const GraphQLOutcome& outcome)
{
    if (outcome.IsNetworkError())
        return {};
    return {.text = "The change could not be saved.", .alwaysNotify = true};
}

void ApplyUpdate(TaskDetailsData& task, const UpdateTaskPayloadInput& payload)
{
    for (const QString& field : payload.UpdateMask) {
        const TaskFieldValue value = GetFieldValueFromPayload(payload, field);
        const bool isDate = field == u"StartTime" || field == u"DueTime";
        if (isDate || !std::holds_alternative<std::monostate>(value))
            task.SetField(field, value);
    }
}

TasksFilter DailyTasksFilter(int days)
{
    const QDateTime today = Clock::Now().date().startOfDay(Qt::UTC);
    TasksFilter filter;
    filter.AssigneeID = Data().UserData.User.Id;
    filter.FromTime = TimeUtils::DateTimeToUnixTimestamp(today);
    filter.ToTime = TimeUtils::DateTimeToUnixTimestamp(today.addDays(days).addMSecs(-1));
    OrderByPriority(filter);
    return filter;
}

void OrderByPriority(TasksFilter& filter)
{
    filter.Orderby = Engine::EnumName(TaskListOrderByEnum::priority);
    filter.Order = Engine::EnumName(TaskListOrderEnum::desc);
}

} // namespace Tillora
