/*
 * Builds a card for each child of the loaded task when the panel has opened, and clears them when
 * it has closed. A held card raises a delete request, which goes to the bus once the user agrees.
 */
#include "features/tasks/subtasks/SubtaskPanel.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/tasks/subtasks/RelatedTaskCards.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void SubtaskPanel::OnSliding(bool opening)
{
    Log::Info("{0}", opening ? "Opening Subtask Panel" : "Closing Subtask Panel");
}

void SubtaskPanel::PopulateSubtasks()
{
    cards.Reset([this] {
        for (const auto& child : Data().TaskRelatedData.TaskDetails.Children)
            CreateSubtaskCard(child);
    });
}

void SubtaskPanel::CreateSubtaskCard(const TaskData& child)
{
    auto* card = cards.Add<SubtaskCardLogic>();
    card->Setup(child);
    card->OnDeleteRequest.Add(this, &SubtaskPanel::HandleDeleteSubtaskRequest);
}

// Only raises the event; the card itself is not removed here.
Async<> SubtaskPanel::HandleDeleteSubtaskRequest(quint64 taskIdToDelete)
{
    if (co_await Confirm("Delete Subtask", "Do you want to delete this subtask?"))
        Bus().TaskEvents.DeleteTask.Raise(taskIdToDelete, false);
}

} // namespace Tillora
