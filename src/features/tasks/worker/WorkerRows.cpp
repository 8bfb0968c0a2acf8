#include "features/tasks/worker/WorkerRows.h"

#include "core/EventBus.h"
#include "core/settings/PriorityUtility.h"

namespace Tillora {

void WorkerStepsCardLogic::Setup(std::shared_ptr<TaskStepData> stepData, quint64 taskId)
{
    storedStepData = std::move(stepData);
    parentTaskId = taskId;
    Set(stepsText, storedStepData->Content);
    Set(isCompleted, storedStepData->IsCompleted);
}

void WorkerStepsCardLogic::OnToggleChanged(bool newValue)
{
    if (!storedStepData || newValue == isCompleted)
        return;
    Set(isCompleted, newValue);
    storedStepData->IsCompleted = newValue;
    if (storedStepData->Id != 0 && parentTaskId != 0)
        Bus().TaskEvents.UpdateTaskStep.Raise(parentTaskId, storedStepData->Id, storedStepData->Content, newValue);
}

void WorkerFindingCardLogic::Setup(const TaskData& findingData)
{
    Set(findingTitleText, findingData.Title.isEmpty() ? "Untitled Finding" : findingData.Title);
    Set(priorityImage, PriorityUtility::GetPrioritySprite(findingData.Priority));
    Set(priorityColor, PriorityUtility::GetPriorityColor(findingData.Priority));
}

} // namespace Tillora
