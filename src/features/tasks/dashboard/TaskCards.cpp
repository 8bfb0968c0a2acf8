/*
 * Turns a task record into the texts, image and colors that a card shows. Setup stores a copy and
 * signals the change, and the getters work from that copy, with the status category looked up in
 * the organization's statuses at each read.
 */
#include "features/tasks/dashboard/TaskCards.h"

#include "core/DataManager.h"
#include "core/settings/PriorityUtility.h"
#include "core/text/Days.h"
#include "core/text/TimeUtils.h"

namespace Tillora {

QString FormatDueDate(std::optional<quint64> dueTime, QStringView pattern, const QString& none)
{
    // Nothing to name beyond the year 9999.
    return TimeUtils::UnixTimestampToDateTime(dueTime) ? Days::Name(*dueTime, pattern) : none;
}

void TaskCardLogic::Setup(const TaskData& shown)
{
    task = shown;
    taskId = shown.Id;
    emit changed();
}

QString TaskCardLogic::SetPrioritySprite() const
{
    return PriorityUtility::GetPrioritySprite(task.Priority);
}

QColor TaskCardLogic::SetPriorityColor() const
{
    return PriorityUtility::GetPriorityColor(task.Priority);
}

QString AllTaskCardLogic::SetAssignee() const
{
    return task.Assignee ? task.Assignee->FirstName + " " + task.Assignee->LastName : QString("Unassigned");
}

QString AllTaskCardLogic::StatusCategory() const
{
    const auto& statuses = Data().OrganizationRelatedData.Statuses.Items;
    // Matched by name; a status that the organization does not have gives an empty category.
    const auto status = std::ranges::find(statuses, task.StatusName, &TaskStatusData::Name);
    return status == statuses.end() ? QString() : status->Category;
}

QString DailyTaskCardLogic::SetDescription() const
{
    // Only a null description gets the placeholder; an empty one that is not null stays blank.
    return task.Description.isNull() ? "No Description for this task" : task.Description;
}

} // namespace Tillora
