/*
 * Shows one task and tracks its status twice: as shown, which changes as soon as an edit is sent,
 * and as stored, against which answers are weighed. The card sends no status change itself. It
 * raises `OnStatusAsked` and opens the shared sheet, and later gets the edit through `ShowSent`
 * and its answer through `AnswerUpdate`. Step ticks take the same way, handed on to the row with
 * that step's id.
 */
#include "features/tasks/worker/WorkerTaskCard.h"

#include "core/EventBus.h"
#include "features/tasks/controller/TaskEdits.h"
#include "features/tasks/dashboard/TaskCards.h"
#include "features/tasks/subtasks/InspectionSpace.h"
#include "features/tasks/worker/WorkerRows.h"

namespace Tillora {

void WorkerTaskCard::OnWake()
{
    // Also while hidden: the worker may be on another tab when the answer comes.
    Bus().TaskEvents.OnTaskUpdated.Add(this, &WorkerTaskCard::HandleTaskUpdated);
}

void WorkerTaskCard::Initialize(PopupController* controller, Panel* statusPanel, StatusListViewManager* statusPicker)
{
    popupController = controller;
    statusPanelToShow = statusPanel;
    statusListViewManager = statusPicker;
}

void WorkerTaskCard::SetupTaskData(std::shared_ptr<TaskDetailsData> taskDetails)
{
    taskData = std::move(taskDetails);
    // A due time of 0 is treated like a missing one.
    const auto dueTime = taskData->DueTime == 0u ? std::nullopt : taskData->DueTime;
    Set(taskTitleText, taskData->Title.isEmpty() ? "Untitled Task" : taskData->Title);
    Set(dueDateText, FormatDueDate(dueTime, u"MMM dd, yyyy", "No Due Date"));
    Set(taskPriorityImage, PriorityUtility::GetPrioritySprite(taskData->Priority));
    Set(priorityColor, PriorityUtility::GetPriorityColor(taskData->Priority));
    Set(descriptionText, taskData->Description.isEmpty() ? "No description provided." : taskData->Description);
    storedStatus.Set(taskData->StatusName);
    ShowStatus(taskData->StatusName);
    CreateRows();
}

void WorkerTaskCard::ShowStatus(const QString& statusName)
{
    // The plain name is kept beside the text, since "No Status" is only a label and would match
    // nothing when the sheet looks for the current status.
    shownStatus = statusName;
    Set(statusText, statusName.isEmpty() ? "No Status" : statusName);
}

void WorkerTaskCard::CreateRows()
{
    stepCards.Reset([this] {
        // The pointer given to the row owns the whole task but points at this one step, so a row
        // keeps the task alive and writes straight into it. Adding or removing steps while rows
        // exist could leave them pointing at the wrong place.
        for (TaskStepData& step : taskData->Steps)
            stepCards.Add<WorkerStepsCardLogic>()->Setup({taskData, &step}, taskData->Id);
    });
    findingCards.Reset([this] {
        for (const TaskData& child : taskData->Children) {
            if (child.Type == TaskType::finding)
                findingCards.Add<WorkerFindingCardLogic>()->Setup(child);
        }
    });
    Log::Info("[WorkerTaskCard] Task {0} ('{1}') has {2} total children, {3} of which are findings.", taskData->Id,
              taskData->Title, taskData->Children.size(), findingCards.Count());
}

void WorkerTaskCard::OnStatusButtonClicked()
{
    if (!popupController)
        return Log::Warning("[WorkerTaskCard] PopupController is not set. Cannot show status popup.");
    if (!statusPanelToShow)
        return Log::Warning("[WorkerTaskCard] Status panel to show is not set. Cannot show status popup.");
    if (taskData && statusListViewManager) {
        HeldTask() = *taskData;
        // Raised before the sheet opens: the panel notes the task's id here, and needs it to find
        // this card again when the list asks to be filled.
        OnStatusAsked.Raise();
    }
    popupController->StartShowPopup(statusPanelToShow);
}

void WorkerTaskCard::HandleStatusListViewOpened()
{
    const auto& statuses = Data().OrganizationRelatedData.Statuses.Items;
    // Searches for the shown status, so a pick that is still unanswered is already the chosen one.
    // A name that is not in the list leaves nothing chosen.
    const auto current = std::ranges::find(statuses, shownStatus, &TaskStatusData::Name);
    statusListViewManager->Initialize(statuses, current == statuses.end() ? std::nullopt : std::optional(*current));
}

bool WorkerTaskCard::BelongsToDay(const QString& statusName)
{
    // With the active names "Open" and "In Progress", a task moved to "Done" loses its card in
    // worker view, but keeps it outside that view.
    return !Data().IsWorkerViewMode || Data().ActiveStatusNames.contains(statusName);
}

void WorkerTaskCard::HandleTaskUpdated(const TaskDetailsData& updated)
{
    if (!taskData || updated.Id != taskData->Id)
        return;
    if (Data().IsWorkerViewMode) {
        const bool isActive = BelongsToDay(updated.StatusName);
        Log::Info("[WorkerTaskCard] Task {0} status changed to '{1}'. IsActiveStatus: {2}. ActiveStatusNames: [{3}]",
                  updated.Id, updated.StatusName, isActive, Data().ActiveStatusNames.join(", "));
        if (!isActive) {
            Log::Info("[WorkerTaskCard] Removing card for task {0} - moved to closed status '{1}'", updated.Id,
                      updated.StatusName);
            return DestroyNode();
        }
    }
    storedStatus.Set(updated.StatusName);
    ShowStatus(updated.StatusName);
}

void WorkerTaskCard::ShowSent(const UpdateTaskPayloadInput& sent)
{
    // The mask decides whether the edit concerns the status at all. A masked status without a
    // value means a cleared one and shows as "No Status".
    if (sent.UpdateMask.contains("StatusName"))
        ShowStatus(sent.StatusName.value_or(QString()));
}

void WorkerTaskCard::ShowSent(const StepTick& tick)
{
    if (auto* row = RowOf(tick.stepId))
        row->ShowSent(tick.completed);
}

void WorkerTaskCard::AnswerUpdate(SaveOutcome outcome, const UpdateTaskPayloadInput& sent)
{
    if (!taskData || !sent.UpdateMask.contains("StatusName"))
        return;
    // The worker may have picked another status since this one was sent, so the one shown now is
    // passed along. Without a status in return, the screen stays as it is.
    if (const auto status = storedStatus.Answer(outcome, sent.StatusName.value_or(QString()), shownStatus))
        ShowStatus(*status);
}

void WorkerTaskCard::AnswerStepUpdate(quint64 stepId, SaveOutcome outcome, bool completed)
{
    if (auto* row = RowOf(stepId))
        row->Answer(outcome, completed);
}

WorkerStepsCardLogic* WorkerTaskCard::RowOf(quint64 stepId) const
{
    return stepCards.Find<WorkerStepsCardLogic>(
        [stepId](const WorkerStepsCardLogic& row) { return row.StepId() == stepId; });
}

void WorkerTaskCard::HandleStartInspectionClicked() const
{
    if (!ChooseInspectionSpace(taskData ? taskData->ToTaskData() : TaskData(), "WorkerTaskCard"))
        return;
    // Set before the event is raised, so that its listeners find this task held.
    HeldTask() = *taskData;
    Log::Info("[WorkerTaskCard] Setting SourceTaskId: {0} and pinning TaskDetails.", taskData->Id);
    Bus().OrganizationEvents.OnFieldInspectionOperationSelected.Raise(true);
}

} // namespace Tillora
