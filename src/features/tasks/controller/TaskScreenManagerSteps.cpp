/*
 * Carries out the edits to a task's steps as coroutines that send a request, wait and pass the
 * answer on. Single creations, changes and deletions end at the details page, which is looked up
 * after the wait. Replacing the whole list runs in two phases, the deletions and then the
 * creations, and reports the resulting steps through the event bus instead of to the page
 * directly.
 */
#include "features/tasks/controller/TaskScreenManager.h"

#include "backend/SaveOutcome.h"
#include "backend/requests/TaskRequests.h"
#include "core/EventBus.h"
#include "features/tasks/controller/TaskEdits.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

/// Deletes the steps one after another, up to the first that fails, and gives those that the backend still has.
Async<std::vector<TaskStepData>> DeleteSteps(quint64 taskId, std::vector<TaskStepData> steps)
{
    while (!steps.empty()) {
        const quint64 stepId = steps.front().Id;
        const auto result = co_await TaskRequests().DeleteTaskStep({taskId, stepId});
        if (!Accepted(result, &DeleteTaskStepResponseData::DeleteTaskStep,
                      {.logPrefix = Format("Failed to delete step {0}: ", stepId),
                       .text = "Failed to delete existing steps",
                       .keepOverlay = true}))
            co_return steps;
        // Dropped only once its deletion is accepted. With steps 5, 6 and 7 and a failure at 6,
        // the caller gets 6 and 7.
        steps.erase(steps.begin());
    }
    co_return steps;
}

} // namespace

Async<> TaskScreenManager::RequestNewStepCreation(Ref<Node> stepCard, quint64 taskId, QString contentText,
                                                  bool isCompleted)
{
    const auto result = co_await TaskRequests().CreateTaskStep({taskId, contentText, isCompleted});
    if (!Saved(result, &CreateTaskStepResponseData::Step)) {
        // The wait may outlast the page or the card, so both are checked before the card is
        // touched.
        if (Details() && stepCard)
            Details()->HandleStepCreateFailed(stepCard);
        co_return;
    }
    if (Details() && stepCard)
        Details()->ChangeNewStepCardWithCreatedStepData(stepCard, *result.ResponseData->Step);
    NotifyPositive("Task Step Created", "Task step created successfully");
}

Async<> TaskScreenManager::UpdateTaskStep(quint64 taskId, quint64 stepId, TaskStepModificationPayloadInput change)
{
    const auto result = co_await TaskRequests().UpdateTaskStep({{taskId, stepId}, change});
    const SaveOutcome outcome = OutcomeOf(result, Saved(result, &UpdateTaskStepResponseData::Step));
    // Success and failure both go to the page, along with the change that was asked for.
    if (auto* page = DetailsOf(taskId))
        page->AnswerStepUpdate(stepId, outcome, change);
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

/// The page is told what the task has in the end, whatever failed on the way.
Async<> TaskScreenManager::ReplaceAllTaskSteps(quint64 taskId, std::vector<TaskStepData> existingSteps,
                                               std::vector<TaskStepData> newSteps)
{
    if (taskId == 0)
        co_return;

    std::erase_if(existingSteps, [](const TaskStepData& step) { return step.Id == 0; }); // never saved
    const auto kept = co_await DeleteSteps(taskId, existingSteps);
    // No new step is created while an old one remains, which keeps the two lists from mixing.
    if (!kept.empty())
        co_return Bus().TaskEvents.OnAllTaskStepsReplaced.Raise(taskId, kept);

    std::vector<TaskStepData> created;
    for (const TaskStepData& step : newSteps) {
        const auto result = co_await TaskRequests().CreateTaskStep({taskId, step.Content, step.IsCompleted});
        // A refused step is skipped and the next one tried, but a network error ends the loop. Of
        // three steps with the second refused, the first and third are created; with a network
        // error there, only the first is reported.
        if (Accepted(
                result, &CreateTaskStepResponseData::Step,
                {.logPrefix = "Failed to create step: ", .text = "Failed to create new steps", .keepOverlay = true}))
            created.push_back(*result.ResponseData->Step);
        else if (result.IsNetworkError())
            co_return Bus().TaskEvents.OnAllTaskStepsReplaced.Raise(taskId, created);
    }

    // Two empty lists give no notice, yet the event is still raised.
    if (!created.empty())
        NotifyPositive("Steps Updated", Format("Replaced steps with {0} AI-suggested steps", created.size()));
    else if (!newSteps.empty())
        NotifyNegative("Request Error", "Failed to create new steps");
    Bus().TaskEvents.OnAllTaskStepsReplaced.Raise(taskId, created);
}

} // namespace Tillora
