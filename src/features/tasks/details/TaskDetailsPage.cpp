/*
 * Shows one task in a set of editors and turns edits into events on the bus. InitTaskDetailsPage
 * points currentTaskData at the store's record, CreateTaskInitialization at the page's own draft;
 * both then run Fill. Commits read that pointer to decide where an edit belongs, so pending edits
 * must end before it moves. Answers come back through ShowSaved after a success and ShowStored
 * after a failure, and both spare what the user has changed since. Open and Close run as routines
 * that cancel each other.
 */
#include "features/tasks/details/TaskDetailsPage.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/tasks/subtasks/RelatedTaskCards.h"
#include "records/tasks/AssistantOperations.h"
#include "records/tasks/TaskOperations.h"
#include "toolkit/Feedback.h"
#include "toolkit/input/InputFieldBehaviours.h"

namespace Tillora {
namespace {

template<class Record>
std::optional<Record> FindBy(const std::vector<Record>& records, QString Record::* field, const QString& value)
{
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? std::nullopt : std::optional(*found);
}

/// The field's value, as an update sends it.
QString KeyOf(QStringView field, const TaskDetailsData& task)
{
    if (field == u"StatusName")
        return task.StatusName;
    if (field == u"AssigneeID")
        return task.Assignee ? task.Assignee->Id : QString();
    if (field == u"ProjectID")
        return task.ProjectID;
    // Priority is the fallback, so a field added to Pickers() needs a branch of its own here, or
    // it would be compared with the priority's name.
    return Engine::EnumName(task.Priority);
}

std::optional<QString> FirstStatusName()
{
    const auto& statuses = Data().OrganizationRelatedData.Statuses.Items;
    return statuses.empty() ? std::nullopt : std::optional(statuses.front().Name);
}

} // namespace

void TaskDetailsPage::OnEnable()
{
    Listen(title->OnEdited, &TaskDetailsPage::CommitTitle);
    Listen(description->OnEdited, &TaskDetailsPage::CommitDescription);
    Listen(tabManager->OnAIButtonToggled, &TaskDetailsPage::ToggleAIButton);
    // The shortcut starts a task without a parent, even while another task is on the page.
    Listen(bottomBar->OnCreateTaskButtonClickedForward, [this] { CreateTaskInitialization({}, "New Task"); });

    auto& events = Bus().TaskEvents;
    Listen(events.DeleteTaskRequest, &TaskDetailsPage::AskToDelete);
    Listen(events.OnTaskDeleted, &TaskDetailsPage::HandleTaskDeleted);
    Listen(events.OnTaskUpdated, &TaskDetailsPage::ShowSaved);
    Listen(events.OnAIGeneratedTaskFieldsRetrieved, &TaskDetailsPage::ApplyGeneratedFields);
    Listen(events.OnTaskLabelCreated, &TaskDetailsPage::HandleLabelCreated);
    Listen(events.OnAllTaskStepsReplaced, &TaskDetailsPage::HandleStepsReplaced);
}

void TaskDetailsPage::Open()
{
    // A closing routine left running would clear the page and deactivate the node after it has
    // been opened again.
    closing.Stop();
    opening.Stop();
    SetNodeActive(true);
    opening = StartRoutine(OpenRoutine());
}

void TaskDetailsPage::Close()
{
    // A second call lets the close under way finish instead of starting the animation over.
    if (closing)
        return;
    opening.Stop();
    closing = StartRoutine(CloseRoutine());
}

void TaskDetailsPage::Dismiss()
{
    if (!GetNode()->IsActive())
        return;
    // Both routines are stopped before clearing, so neither resumes on a dismissed page. EndEdits
    // is left out on purpose: it would commit the text being typed.
    opening.Stop();
    closing.Stop();
    motion.Kill();
    Set(creating, false);
    Clear();
    SetNodeActive(false);
}

Routine TaskDetailsPage::OpenRoutine()
{
    motion.Kill();
    alphaAnimator->ResetState(true);
    heightAnimator->ResetState(true);
    co_await Animate(true);
    // Raised after the animation has finished; a page closed or dismissed before that does not
    // announce itself as opened.
    Bus().TaskEvents.OnTaskDetailsPageOpened.Raise();
}

Routine TaskDetailsPage::CloseRoutine()
{
    // Comes before the animation and Clear, while the editors are still filled and the task is
    // still the selected one.
    EndEdits();
    co_await Animate(false);
    Clear();
    SetNodeActive(false);
}

Async<> TaskDetailsPage::Animate(bool show)
{
    motion.Kill();
    Engine::Sequence sequence;
    // Append and Join make the two animations run side by side. Keeping the sequence in motion
    // lets Dismiss, OnDisable or the next animation kill it.
    sequence.Append(alphaAnimator->Animate(show)).Join(heightAnimator->Animate(show));
    motion = sequence;
    return motion.Finished();
}

void TaskDetailsPage::InitTaskDetailsPage(TaskDetailsData task)
{
    // Must precede the change of record: a commit takes its task id from currentTaskData, so a
    // late one would write the old text to the new task.
    EndEdits();
    auto& held = Data().TaskRelatedData.TaskDetails;
    // The answer to a create names no parent.
    if (creating && draft.Parent && draft.Parent->Id == held.Id && task.Title == title->Input()->Text())
        task.Parent = held.ToTaskData();

    // The parent has to be copied before this line, since held is still the previously open task
    // until here. If a subtask of 42 was being created, held has id 42 and becomes the parent,
    // provided the title matches the one on the page.
    held = std::move(task);
    currentTaskData = &held;
    Set(IsNewTask, false);
    Set(taskIdText, Format("Task #{0}", held.Id));
    Fill(held);
    // Added after Fill, which empties the form, and for stored tasks alone: a description cannot
    // block the creation of a new task.
    inputFieldValidationForm.Add(description->Validator());
    ShowParentTask(held.Parent);
}

void TaskDetailsPage::CreateTaskInitialization(std::optional<quint64> parentTaskId, const QString& idText)
{
    // Runs while currentTaskData still names the earlier task, and before the draft is emptied.
    // The store's open task is left in place, which InitTaskDetailsPage needs to recognize the
    // parent.
    EndEdits();
    draft = {};
    draft.StatusName = FirstStatusName().value_or(QString());
    draft.Priority = TaskPriority::medium;
    if (parentTaskId)
        draft.Parent = TaskData{.Id = *parentTaskId};

    currentTaskData = &draft;
    // Set before Fill, which passes it on to the step manager.
    Set(IsNewTask, true);
    Set(taskIdText, idText);
    Fill(draft);
    ShowParentTask({});
    title->GetComponent<InputFieldSelectionLogic>()->EnableInputField();
}

/// Saves what is being typed while it still belongs to the task on the page.
void TaskDetailsPage::EndEdits() const
{
    // Fields are found by their validator, so an input without an InputFieldValidator would not be
    // ended here.
    for (const auto* text : GetNode()->GetComponentsInChildren<InputFieldValidator>())
        Engine::InputField::Of(text)->Deactivate();
}

void TaskDetailsPage::Fill(const TaskDetailsData& task)
{
    const auto& organization = Data().OrganizationRelatedData;
    Set(creating, false);
    // A label still being created for the previous task must not be attached to this one when its
    // answer arrives.
    pendingAILabels.clear();
    // The forms are emptied before the step manager receives a pointer to one of them; doing it
    // later would drop whatever it had registered.
    inputFieldValidationForm.Clear();
    inputTrackerForm.Clear();
    tabManager->ResetTabs();

    title->Show(task.Title);
    description->Show(task.Description);
    dates->Initialize(task);
    for (const auto& picker : Pickers())
        ShowPicked(picker.field, task);
    labelManager->Initialize(organization.Labels.Items, task.Labels, task.Id);
    stepManager->Initialize(task.Id, IsNewTask, task.Steps, &inputFieldValidationForm);

    inputFieldValidationForm.Add(title->Validator());
    inputTrackerForm.RegisterTrackable(title);
    inputTrackerForm.RegisterTrackable(description);
    inputTrackerForm.RegisterTrackable(dates->startTracker);
    inputTrackerForm.RegisterTrackable(dates->endTracker);
    emit filled();
}

// The one table of single-value fields. Each name serves as an entry of UpdateMask and as the key
// in ShowPicked and KeyOf, so the spelling must agree in all of them.
std::array<TaskDetailsPage::Picker, 4> TaskDetailsPage::Pickers() const
{
    return {{{"StatusName", statusManager.Get(), &UpdateTaskPayloadInput::StatusName},
             {"AssigneeID", assigneeManager.Get(), &UpdateTaskPayloadInput::AssigneeID},
             {"ProjectID", facilityManager.Get(), &UpdateTaskPayloadInput::ProjectID},
             {"Priority", priorityManager.Get(), &UpdateTaskPayloadInput::Priority}}};
}

// A name without a branch shows nothing. The assignee comes from the task itself, so it does not
// have to be among the members.
void TaskDetailsPage::ShowPicked(QStringView field, const TaskDetailsData& task) const
{
    const auto& organization = Data().OrganizationRelatedData;
    const auto& statuses = organization.Statuses.Items;
    if (field == u"StatusName")
        statusManager->Initialize(statuses, FindBy(statuses, &TaskStatusData::Name, task.StatusName), task.Id);
    else if (field == u"AssigneeID")
        assigneeManager->Initialize(organization.Members,
                                    task.Assignee ? std::optional(task.Assignee->ToMember()) : std::nullopt, task.Id);
    else if (field == u"ProjectID")
        facilityManager->Initialize(organization.Projects, Data().FacilitiesLoad, task.ProjectID, task.Id);
    else if (field == u"Priority")
        priorityManager->Initialize(task.Priority, task.Id);
}

void TaskDetailsPage::ShowStored(const UpdateTaskPayloadInput& refused, SaveOutcome outcome)
{
    // For a new task currentTaskData is the draft, which holds nothing stored to go back to.
    if (IsNewTask || !currentTaskData)
        return;
    const TaskDetailsData& stored = *currentTaskData;
    const QStringList& mask = refused.UpdateMask;
    for (const auto& [field, editor, sent] : Pickers()) {
        // If "high" was refused but the user has picked "low" since, the editor no longer shows
        // "high" and keeps the newer pick.
        if (mask.contains(field) && editor->Shows(refused.*sent))
            ShowPicked(field, stored);
    }
    if (mask.contains("StartTime") || mask.contains("DueTime"))
        dates->ShowStored(stored, refused);
    // Texts get the outcome as well, because a failed request may still leave the user's words
    // worth keeping.
    if (mask.contains("Title"))
        title->Answer(outcome, refused.Title.value_or(QString()));
    if (mask.contains("Description"))
        description->Answer(outcome, refused.Description.value_or(QString()));
}

void TaskDetailsPage::ShowStoredLabel(quint64 labelId) const
{
    if (!IsNewTask && currentTaskData)
        labelManager->ShowStored(labelId, currentTaskData->Labels);
}

void TaskDetailsPage::ShowParentTask(const std::optional<TaskData>& parent)
{
    // Clearing first keeps it at one card at most. An id of 0 counts as no parent.
    parentCards.Clear();
    if (parent && parent->Id != 0)
        parentCards.Add<ParentTaskCardLogic>()->Setup(*parent);
}

// Leaves title, description and currentTaskData as they are; the next Fill shows new texts.
void TaskDetailsPage::Clear()
{
    stepManager->Clear();
    statusManager->Clear();
    assigneeManager->Clear();
    facilityManager->Clear();
    labelManager->Clear();
    priorityManager->Clear();
    dates->Clear();
    parentCards.Clear();
}

void TaskDetailsPage::CommitTitle(const QString& text)
{
    if (IsNewTask) {
        // While a create is unanswered, a second commit would ask for a second task. Fill or
        // HandleCreateFailed lifts the block.
        if (creating || !inputFieldValidationForm.IsValid())
            return;
        Set(creating, true);
        const auto parentId = draft.Parent ? std::optional(draft.Parent->Id) : std::nullopt;
        // The status is looked up anew instead of taken from the draft: without any status the
        // field stays absent, where the draft has an empty string. Nothing else of the draft is
        // sent.
        Bus().TaskEvents.CreateTaskRequest.Raise(
            {.Title = text, .ParentID = parentId, .StatusName = FirstStatusName()});
        return;
    }

    // The whole form is checked, so a step without text also blocks the title, which then goes
    // back.
    if (RefuseWhileInvalid("Title"))
        return title->Revert();
    // Marked before raising, so that a handler answering within Raise finds the text already
    // marked as sent.
    title->MarkSent();
    Bus().TaskEvents.UpdateTask.Raise(GetSelectedTaskID(), {.Title = text, .UpdateMask = {"Title"}});
}

void TaskDetailsPage::CommitDescription(const QString& text)
{
    // A refused description stays in its field for correction, unlike a refused title, which is
    // reverted.
    if (IsNewTask || RefuseWhileInvalid("Description"))
        return;
    description->MarkSent();
    Bus().TaskEvents.UpdateTask.Raise(GetSelectedTaskID(), {.Description = text, .UpdateMask = {"Description"}});
}

bool TaskDetailsPage::RefuseWhileInvalid(const QString& field) const
{
    if (inputFieldValidationForm.IsValid())
        return false;

    // The default reason covers the steps, the remaining source of invalid input, as the loop
    // checks both texts. The title comes last, so its reason wins when both are invalid.
    QString reason = "A step has no text. Finish or discard it, then try again.";
    for (const auto& [name, text] : {std::pair("description", description), std::pair("title", title)}) {
        if (const auto* validator = text->Validator(); !validator->IsValid())
            reason = Format("The {0} is not valid. {1}.", name,
                            validator->GetValidatorStateString(validator->latestValidationState));
    }
    NotifyNegative(field + " Not Saved", reason);
    return true;
}

void TaskDetailsPage::ShowSaved(const TaskDetailsData& task)
{
    // An answer can arrive after the user has moved to another task.
    if (IsNewTask || !currentTaskData || task.Id != currentTaskData->Id)
        return;
    const TaskDetailsData& stored = *currentTaskData;
    for (const auto& [field, editor, sent] : Pickers()) {
        // Picks "high" and then "low" make two requests. When the first is saved, the record says
        // "high" but the editor shows "low", so it is left alone; once the second is saved they
        // agree and the pick is taken as saved.
        if (!editor->ShowsPick() || editor->Shows(KeyOf(field, stored)))
            ShowPicked(field, stored);
    }
    dates->TakeSaved(stored);
    title->TakeSaved(stored.Title);
    description->TakeSaved(stored.Description);
}

void TaskDetailsPage::ChangeNewStepCardWithCreatedStepData(Ref<Node> stepCard, const TaskStepData& step) const
{
    stepManager->ChangeNewStepCardWithCreatedStepData(stepCard, step);
}

void TaskDetailsPage::DestroyDeletedStepCard(Ref<Node> stepCard) const
{
    stepManager->DestroyDeletedStepCard(stepCard);
}

void TaskDetailsPage::AnswerStepUpdate(quint64 stepId, SaveOutcome outcome,
                                       const TaskStepModificationPayloadInput& change) const
{
    stepManager->AnswerUpdate(stepId, outcome, change);
}

void TaskDetailsPage::ShowStoredComment(quint64 commentId, SaveOutcome outcome, const QString& sent) const
{
    commentPanel->ShowStoredComment(commentId, outcome, sent);
}

void TaskDetailsPage::HandleStepCreateFailed(Ref<Node> stepCard) const
{
    stepManager->HandleStepCreateFailed(stepCard);
}

void TaskDetailsPage::HandleCommentFailed(quint64 taskId, const QString& content) const
{
    commentPanel->RestoreDraft(taskId, content);
}

Async<> TaskDetailsPage::AskToDelete()
{
    // Read before the dialog, since another task may be on the page when the user confirms.
    const quint64 taskId = GetSelectedTaskID();
    if (co_await Confirm("Delete Task", "Do you want to delete this task?"))
        Bus().TaskEvents.DeleteTask.Raise(taskId, false);
}

void TaskDetailsPage::HandleTaskDeleted(quint64 taskId)
{
    if (taskId == GetSelectedTaskID())
        Clear();
}

} // namespace Tillora
