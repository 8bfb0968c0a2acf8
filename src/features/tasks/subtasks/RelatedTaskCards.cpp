/*
 * Copies a related task's title, status and priority look into the card, and keeps the id with
 * which a tap requests that task's details. An empty status name is replaced by a fixed text.
 */
#include "features/tasks/subtasks/RelatedTaskCards.h"

#include "core/EventBus.h"
#include "core/settings/PriorityUtility.h"
#include "records/tasks/TaskData.h"

namespace Tillora {

void RelatedTaskCardLogic::Setup(const TaskData& task)
{
    TaskId = task.Id;
    Set(titleText, task.Title);
    Set(statusText, task.StatusName.isEmpty() ? "No Status" : task.StatusName);
    Set(priorityImage, PriorityUtility::GetPrioritySprite(task.Priority));
    Set(priorityColor, PriorityUtility::GetPriorityColor(task.Priority));
}

void RelatedTaskCardLogic::OpenTask() const
{
    Bus().TaskEvents.OnTaskDetailsRequest.Raise(TaskId);
}

} // namespace Tillora
