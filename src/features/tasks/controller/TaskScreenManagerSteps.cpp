#include "features/tasks/controller/TaskScreenManager.h"

#include "backend/requests/TaskRequests.h"
#include "core/EventBus.h"
#include "features/tasks/controller/TaskEdits.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

QString ReasonOf(const GraphQLOutcome& failure)
{
    return failure.IsSuccess ? "The backend did not carry out the request" : failure.ErrorMessage;
}

} // namespace

Async<> TaskScreenManager::RequestNewStepCreation(Ref<Node> stepCard, quint64 taskId, QString contentText,
                                                  bool isCompleted)
{
    const auto result = co_await TaskRequests().CreateTaskStep({taskId, contentText, isCompleted});
    if (!Saved(result, &CreateTaskStepResponseData::Step)) {
        if (Details() && stepCard)
            Details()->HandleStepCreateFailed(stepCard);
        co_return;
    }
    if (Details() && stepCard)
        Details()->ChangeNewStepCardWithCreatedStepData(stepCard, *result.ResponseData->Step);
    NotifyPositive("Task Step Created", "Task step created successfully");
}

Async<> TaskScreenManager::UpdateTaskStep(quint64 taskId, quint64 stepId, QString contentText, bool isCompleted)
{
    const auto result = co_await TaskRequests().UpdateTaskStep({{taskId, stepId}, {contentText, isCompleted}});
    std::ignore = Saved(result, &UpdateTaskStepResponseData::Step);
}

Async<> TaskScreenManager::RequestSelectedStepDeletion(Ref<Node> stepCard, quint64 taskId, quint64 stepId)
{
    const auto result = co_await TaskRequests().DeleteTaskStep({taskId, stepId});
    if (!Saved(result, &DeleteTaskStepResponseData::DeleteTaskStep))
        co_return;
    NotifyPositive("Step Deleted", "Step was deleted successfully");
    if (Details() && stepCard)
        Details()->DestroyDeletedStepCard(stepCard);
}

Async<> TaskScreenManager::ReplaceAllTaskSteps(quint64 taskId, std::vector<TaskStepData> existingSteps,
                                               std::vector<TaskStepData> newSteps)
{
    if (taskId == 0)
        co_return;

    for (const TaskStepData& step : existingSteps) {
        if (step.Id == 0)
            continue;
        const auto result = co_await TaskRequests().DeleteTaskStep({taskId, step.Id});
        if (!result.IsSuccess || !result.ResponseData->DeleteTaskStep)
            Log::Error("Failed to delete step {0}: {1}", step.Id, ReasonOf(result));
        if (result.IsNetworkError())
            co_return NotifyNegative("Request Error", "Failed to delete existing steps");
    }

    std::vector<TaskStepData> created;
    for (const TaskStepData& step : newSteps) {
        const auto result = co_await TaskRequests().CreateTaskStep({taskId, step.Content, step.IsCompleted});
        if (result.IsSuccess && result.ResponseData->Step)
            created.push_back(*result.ResponseData->Step);
        else
            Log::Error("Failed to create step: {0}", ReasonOf(result));
        if (result.IsNetworkError())
            co_return NotifyNegative("Request Error", "Failed to create new steps");
    }

    if (!created.empty())
        NotifyPositive("Steps Updated", Format("Replaced steps with {0} AI-suggested steps", created.size()));
    else if (!newSteps.empty())
        NotifyNegative("Request Error", "Failed to create new steps");
    Bus().TaskEvents.OnAllTaskStepsReplaced.Raise(taskId, created);
}

} // namespace Tillora
