/*
 * Decides what the panel's events mean for a marker and its task, depending on _mode. Confirming a
 * placement or selecting a marker starts a round and opens the panel; the handlers then create,
 * save, delete, move or cancel. Most endings go through CleanupWorkflow, whereas ClosePanel and
 * HandleReposition hide the panel and keep the marker and texts. The number _round ties requests
 * to the work they began in, so a late answer can be recognised through IsStale.
 */
#include "features/ar/inspection/finding/InspectionTaskCreationWorkflow.h"

#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "features/ar/inspection/markers/InspectionMarkerManager.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void InspectionTaskCreationWorkflow::OnWake()
{
    // A panel that was assigned is kept. OnEnable subscribes to whichever is set and does nothing
    // if there is none.
    if (!taskCreationUI)
        taskCreationUI = GetComponentInChildren<InspectionTaskCreationUI>();
}

void InspectionTaskCreationWorkflow::OnEnable()
{
    if (!taskCreationUI)
        return;
    using Self = InspectionTaskCreationWorkflow;
    auto& ui = *taskCreationUI;
    Listen(ui.OnTitleConfirmed, &Self::HandleTitleConfirmed);
    Listen(ui.OnDetailsEndEdit, &Self::HandleDetailsEndEdit);
    Listen(ui.OnPhotoAdded, &Self::HandlePhotoAdded);
    Listen(ui.OnPhotoRemoved, &Self::HandlePhotoRemoved);
    Listen(ui.OnDeleteRequested, &Self::HandleDelete);
    Listen(ui.OnRepositionRequested, &Self::HandleReposition);
    Listen(ui.OnCancelled, &Self::HandleCancel);
    Listen(ui.OnOutsideTapped, &Self::HandleOutsideTap);
}

bool InspectionTaskCreationWorkflow::OnMarkerPlacementConfirmed(const InspectionMarkerDataPtr& markerData)
{
    if (!enableTaskCreationWorkflow)
        return false;
    // Comes before the fields are overwritten, so whatever the previous round still awaits is
    // stale from here on. Creating uses _pendingMarkerData and Editing uses _editingMarker; the
    // other is set to null.
    StartRound(WorkflowMode::Creating);
    _pendingMarkerData = markerData;
    _editingMarker = nullptr;
    _createdTaskId = 0;
    _taskTitle.clear();
    _taskDescription.clear();
    if (taskCreationUI)
        taskCreationUI->ShowCreateMode();
    Log::Info("[InspectionTaskCreationWorkflow] Create mode started");
    return true;
}

void InspectionTaskCreationWorkflow::OnMarkerSelected(InspectionMarkerInteractable* marker)
{
    if (!enableTaskCreationWorkflow || !marker)
        return;
    StartRound(WorkflowMode::Editing);
    _pendingMarkerData = nullptr;
    _editingMarker = marker;
    // The saved values start equal to the shown ones, so ending an edit without a change sends
    // nothing.
    _taskTitle = _lastSavedTitle = marker->TaskTitle();
    _taskDescription = _lastSavedDescription = marker->TaskDescription();
    bool parsed = false;
    // An id of "42" gives 42, while an empty or non-numeric one gives 0, which stands for no task:
    // edits and photo removals are then not sent.
    _createdTaskId = marker->LinkedTaskId().toULongLong(&parsed);
    if (!parsed)
        _createdTaskId = 0;
    if (taskCreationUI)
        taskCreationUI->ShowEditMode(_taskTitle, _taskDescription, marker->LinkedTaskId());
}

void InspectionTaskCreationWorkflow::CancelWorkflow()
{
    // Cleaned up before the event, so listeners find the workflow inactive and what they start is
    // not wiped afterwards.
    CleanupWorkflow();
    OnWorkflowCancelled.Raise();
}

void InspectionTaskCreationWorkflow::ClosePanel()
{
    if (!IsWorkflowActive())
        return;
    // The round is not advanced, so requests under way still count as current, unlike after
    // StartRound.
    _mode = WorkflowMode::None;
    if (taskCreationUI)
        taskCreationUI->Hide();
}

void InspectionTaskCreationWorkflow::HandleTitleConfirmed(const QString& title)
{
    if (_mode != WorkflowMode::Creating)
        return;
    // A second confirmation must not make a second task. If round 3 is creating "Crack" and the
    // user confirms "Crack 2", the new title is only kept aside. A creation left over from round 2
    // does not match and blocks nothing.
    if (_creatingRound == _round) {
        _titleDuringCreate = title;
        return Log::Info("[InspectionTaskCreationWorkflow] Title changed while the task is being created");
    }
    _taskTitle = title;
    _taskDescription.clear();
    CreateTaskFromTitleAsync(title);
}

void InspectionTaskCreationWorkflow::HandleDetailsEndEdit(const QString& title, const QString& description)
{
    Log::Info("[InspectionTaskCreationWorkflow] HandleDetailsEndEdit: mode={0}, taskId={1}, title='{2}', desc='{3}'",
              static_cast<int>(_mode), _createdTaskId, title, description);
    if (_mode != WorkflowMode::Editing || _createdTaskId == 0)
        return;
    const QString newTitle = title.trimmed();
    const QString newDescription = description.trimmed();
    const bool titleChanged = newTitle != _lastSavedTitle;
    const bool descChanged = newDescription != _lastSavedDescription;
    Log::Info("[InspectionTaskCreationWorkflow] titleChanged={0} ('{1}' vs '{2}'), descChanged={3} ('{4}' vs '{5}')",
              titleChanged, newTitle, _lastSavedTitle, descChanged, newDescription, _lastSavedDescription);
    // With "Crack" saved, "Crack " trims to the same text and stops here, unless an earlier save
    // was marked as lost.
    if (!titleChanged && !descChanged && !_unsaved)
        return;
    // Recorded before the request is sent, so that ending the other field's edit with the same
    // texts does not send them again.
    _lastSavedTitle = newTitle;
    _lastSavedDescription = newDescription;
    _unsaved = false;
    AutoSaveEditAsync(newTitle, newDescription);
}

void InspectionTaskCreationWorkflow::HandlePhotoAdded(const MediaResult& media)
{
    AutoUploadPhotoAsync(media);
}

void InspectionTaskCreationWorkflow::HandlePhotoRemoved(const QString& attachmentId)
{
    // The id is handed over by value, so a cleanup that zeroes _createdTaskId does not change
    // which task the request is for.
    if (_createdTaskId != 0 && !attachmentId.isEmpty())
        DeleteAttachmentAsync(attachmentId, _createdTaskId);
}

void InspectionTaskCreationWorkflow::HandleDelete()
{
    switch (_mode) {
    case WorkflowMode::Editing:
        // Has to precede CleanupWorkflow, which forgets the marker.
        if (_editingMarker && _markerManager)
            _markerManager->DeleteMarker(_editingMarker);
        CleanupWorkflow();
        return OnWorkflowCompleted.Raise();
    case WorkflowMode::Creating:
        if (_pendingMarkerData && _markerManager)
            _markerManager->RemoveMarkerVisual(_pendingMarkerData->markerId);
        CleanupWorkflow(); // a task that is being made is deleted when it arrives
        return OnWorkflowCancelled.Raise();
    case WorkflowMode::None:
        return;
    }
}

void InspectionTaskCreationWorkflow::HandleReposition()
{
    // Copied because StartRound resets _mode before the event is chosen below.
    const WorkflowMode mode = _mode;
    if (mode == WorkflowMode::None)
        return;
    // A move begun now could be overtaken by the answer to the last one; the panel stays as it is.
    if (mode == WorkflowMode::Editing && _markerManager && _markerManager->IsSavingPosition(_editingMarker))
        return NotifyNegative("Request Error", "The marker's last move is still being saved.");
    if (mode == WorkflowMode::Creating && _pendingMarkerData && _markerManager)
        _markerManager->RemoveMarkerVisual(_pendingMarkerData->markerId);
    if (taskCreationUI)
        taskCreationUI->Hide();
    // Makes answers to earlier requests stale, but the marker, texts and task id stay, as
    // CleanupWorkflow is not called.
    StartRound(WorkflowMode::None);
    if (mode == WorkflowMode::Creating)
        OnRepositionInCreateMode.Raise();
    else
        OnRepositionInEditMode.Raise();
}

void InspectionTaskCreationWorkflow::HandleCancel()
{
    // Reads the mode and marker that CleanupWorkflow resets, so the deselection has to come first.
    if (_mode == WorkflowMode::Editing && _editingMarker && _markerManager)
        _markerManager->DeselectCurrentMarker();
    CleanupWorkflow();
    OnWorkflowCancelled.Raise();
}

void InspectionTaskCreationWorkflow::HandleOutsideTap()
{
    // Before a task exists, leaving the panel drops the new marker as Delete would. Otherwise the
    // tap counts as Cancel.
    if (_mode == WorkflowMode::Creating && _createdTaskId == 0) {
        Log::Info("[InspectionTaskCreationWorkflow] Outside tap in Create mode (no task) → deleting marker");
        return HandleDelete();
    }
    Log::Info("[InspectionTaskCreationWorkflow] Outside tap → cancelling");
    HandleCancel();
}

void InspectionTaskCreationWorkflow::CleanupWorkflow()
{
    // Tested before StartRound, which sets the mode to None; afterwards the visual of an
    // unfinished marker would be left standing.
    if (_mode == WorkflowMode::Creating && _pendingMarkerData && _markerManager)
        _markerManager->RemoveMarkerVisual(_pendingMarkerData->markerId);
    StartRound(WorkflowMode::None);
    _pendingMarkerData = nullptr;
    _editingMarker = nullptr;
    _taskTitle.clear();
    _taskDescription.clear();
    _lastSavedTitle.clear();
    _lastSavedDescription.clear();
    _createdTaskId = 0;
    // The mode is None by now, so a title or details event set off by the reset would be ignored
    // by its handler.
    if (taskCreationUI)
        taskCreationUI->ResetUI();
}

void InspectionTaskCreationWorkflow::StartRound(WorkflowMode mode)
{
    // Work begun in round 4 keeps that number and is stale once this reads 5. Restarting in the
    // same mode counts too, as when another marker is selected during an edit.
    ++_round;
    _mode = mode;
    // An unsaved mark or a title set aside belongs to the old round and must not be sent for the
    // next marker.
    _unsaved = false;
    _titleDuringCreate.reset();
}

} // namespace Tillora
