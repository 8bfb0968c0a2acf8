/*
 * Fills the rows of a worker's card and sends a step's tick. A toggle shows at once and goes out
 * on the event bus, while the shared step record is written only when the answer comes back
 * through the card.
 */
#include "features/tasks/worker/WorkerRows.h"

#include "core/EventBus.h"
#include "core/settings/PriorityUtility.h"

namespace Tillora {

void WorkerStepsCardLogic::Setup(std::shared_ptr<TaskStepData> stepData, quint64 taskId)
{
    storedStepData = std::move(stepData);
    parentTaskId = taskId;
    storedTick.Set(storedStepData->IsCompleted);
    Set(stepsText, storedStepData->Content);
    Set(isCompleted, storedStepData->IsCompleted);
}

void WorkerStepsCardLogic::OnToggleChanged(bool newValue)
{
    if (!storedStepData || newValue == isCompleted)
        return;
    Set(isCompleted, newValue);
    // A step or task without an id still changes on screen, but nothing is sent.
    if (storedStepData->Id != 0 && parentTaskId != 0)
        Bus().TaskEvents.UpdateTaskStep.Raise(parentTaskId, storedStepData->Id, {.IsCompleted = newValue});
}

void WorkerStepsCardLogic::Answer(SaveOutcome outcome, bool completed)
{
    if (const auto tick = storedTick.Answer(outcome, completed, isCompleted))
        Set(isCompleted, *tick);
    // Not taken from `isCompleted`, which may already show a later tick that is still unanswered.
    storedStepData->IsCompleted = storedTick.Get();
}

void WorkerFindingCardLogic::Setup(const TaskData& findingData)
{
    Set(findingTitleText, findingData.Title.isEmpty() ? "Untitled Finding" : findingData.Title);
    Set(priorityImage, PriorityUtility::GetPrioritySprite(findingData.Priority));
    Set(priorityColor, PriorityUtility::GetPriorityColor(findingData.Priority));
}

} // namespace Tillora
