/*
 * Holds the sent edits oldest first, each under a number from a running count. The answer to an
 * edit removes it, unless it was saved during a load: then it stays, marked as saved. That mark
 * decides where an edit goes: saved ones into task data just read, the others onto the card alone.
 */
#include "features/tasks/worker/SentEdits.h"

#include "features/tasks/controller/TaskEdits.h"
#include "features/tasks/worker/WorkerTaskCard.h"

namespace Tillora {

quint64 SentEdits::Add(quint64 taskId, Change change)
{
    edits.push_back({.number = ++count, .taskId = taskId, .change = std::move(change)});
    return count;
}

void SentEdits::Answer(quint64 number, bool saved, bool loading)
{
    const auto edit = std::ranges::find(edits, number, &Edit::number);
    if (edit == edits.end())
        return;
    if (saved && loading)
        edit->saved = true;
    else
        edits.erase(edit);
}

void SentEdits::ForgetSaved()
{
    std::erase_if(edits, [](const Edit& edit) { return edit.saved; });
}

void SentEdits::ApplySaved(TaskDetailsData& task) const
{
    // Goes through in sending order, so that of two saved edits to the same field the later one
    // wins.
    for (const Edit& edit : edits) {
        if (!edit.saved || edit.taskId != task.Id)
            continue;
        if (const auto* payload = std::get_if<UpdateTaskPayloadInput>(&edit.change))
            ApplyUpdate(task, *payload);
        else if (const auto* tick = std::get_if<StepTick>(&edit.change)) {
            for (TaskStepData& step : task.Steps) {
                if (step.Id == tick->stepId)
                    step.IsCompleted = tick->completed;
            }
        }
    }
}

void SentEdits::ShowPending(WorkerTaskCard& card) const
{
    for (const Edit& edit : edits) {
        if (!edit.saved && edit.taskId == card.TaskId())
            std::visit([&](const auto& change) { card.ShowSent(change); }, edit.change);
    }
}

} // namespace Tillora
