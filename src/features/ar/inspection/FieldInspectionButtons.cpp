/*
 * Handles the marker buttons and the hand-over between marker placement and the task creation
 * workflow. The section flag, the marker manager's mode and the workflow's activity decide which
 * buttons show, so handlers that change one of them refresh the buttons afterwards. Marker input
 * is paused when a marker goes to the workflow, and resumes when the workflow finishes or asks for
 * a new position.
 */
#include "features/ar/inspection/FieldInspectionWorkflowController.h"

#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "toolkit/Feedback.h"

namespace Tillora {

using Mode = InspectionMarkerManager::Mode;

void FieldInspectionWorkflowController::RefreshInteractionButtons() const
{
    if (!markerManager)
        return;
    // Being outside a section counts as busy, which hides all the buttons handled here.
    const bool busy = !_isInsideSection || (taskCreationWorkflow && taskCreationWorkflow->IsWorkflowActive());
    const bool idle = markerManager->CurrentMode() == Mode::Idle;
    const auto show = [](const Ref<ARButton>& button, bool shown) {
        if (button)
            button->SetShown(shown);
    };
    show(placeButton, !busy && idle);
    show(confirmButton, !busy && !idle);
    show(cancelButton, !busy && !idle);
    const bool hologram = !busy && enableHolographicToggle;
    // When a container is set, it is switched in place of the button, whose own state is then left
    // alone.
    if (holoToggleContainer)
        holoToggleContainer->SetActive(hologram);
    else
        show(holoToggleButton, hologram);
}

void FieldInspectionWorkflowController::OnPlaceClicked()
{
    if (!markerManager)
        return;
    markerManager->StartPlacementMode();
    RefreshInteractionButtons();
}

void FieldInspectionWorkflowController::OnConfirmClicked()
{
    // Without a valid location the mode stays as it is, so the user can go on aiming and confirm
    // again.
    if (!markerManager || !markerManager->HasValidPlacementLocation())
        return;
    if (markerManager->CurrentMode() == Mode::Repositioning)
        ConfirmMove();
    else if (markerManager->CurrentMode() == Mode::Placing)
        HandlePlacementConfirm();
    // ConfirmMove is not awaited, so this can run before the backend has answered.
    RefreshInteractionButtons();
}

// The move is announced once the backend has it; the manager shows a failure.
Async<> FieldInspectionWorkflowController::ConfirmMove()
{
    if (co_await markerManager->ConfirmReposition())
        NotifyPositive("Marker Moved", "Position updated successfully");
}

void FieldInspectionWorkflowController::OnCancelClicked()
{
    if (!markerManager)
        return;
    // Cancelling a move also gives up the selection of the marker being moved, while a cancelled
    // placement has only the new marker to drop.
    if (markerManager->CurrentMode() == Mode::Repositioning) {
        markerManager->CancelCurrentOperation();
        markerManager->DeselectCurrentMarker();
    } else if (markerManager->CurrentMode() == Mode::Placing) {
        markerManager->CancelPlacement();
    }
    RefreshInteractionButtons();
}

void FieldInspectionWorkflowController::OnHoloToggleClicked() const
{
    if (holoController)
        holoController->Toggle();
}

void FieldInspectionWorkflowController::HandlePlacementConfirm()
{
    if (taskCreationWorkflow && taskCreationWorkflow->IsTaskCreationEnabled()) {
        Log::Info("[FieldInspection] Task creation workflow enabled - starting 3-step process");
        // The record and the selected marker are read while the placement is still pending.
        // Without a record, the code falls through to the standard placement below.
        if (const auto record = markerManager->GetPendingPlacementData()) {
            findingMarker = markerManager->SelectedMarker();
            markerManager->ConfirmPlacement(false);
            taskCreationWorkflow->OnMarkerPlacementConfirmed(record);
            PauseMarkerInput();
            return;
        }
        Log::Error("[FieldInspection] Could not get pending marker data");
    }
    Log::Info("[FieldInspection] Standard marker placement (no task creation)");
    markerManager->ConfirmPlacement(true);
}

void FieldInspectionWorkflowController::OnInternalMarkerPlaced()
{
    NotifyPositive("Marker Placed", "Saved to section");
    RefreshInteractionButtons();
}

void FieldInspectionWorkflowController::OnInternalMarkerSelected(InspectionMarkerInteractable* marker)
{
    if (taskCreationWorkflow && taskCreationWorkflow->IsTaskCreationEnabled()) {
        // Remembered so that HandleRepositionInEditMode can return to this marker even if the
        // selection has changed since.
        findingMarker = marker;
        taskCreationWorkflow->OnMarkerSelected(marker);
        PauseMarkerInput();
    }
    RefreshInteractionButtons();
}

// Runs for a completed and for a cancelled workflow alike, since both have to give the marker
// input back.
void FieldInspectionWorkflowController::HandleWorkflowFinished()
{
    ResumeMarkerInput();
    RefreshInteractionButtons();
}

void FieldInspectionWorkflowController::HandleRepositionInCreateMode()
{
    ResumeMarkerInput();
    // The marker is placed anew, so the next confirm in Placing mode goes through
    // HandlePlacementConfirm again.
    if (markerManager)
        markerManager->StartPlacementMode();
    RefreshInteractionButtons();
}

void FieldInspectionWorkflowController::HandleRepositionInEditMode()
{
    ResumeMarkerInput();
    if (!markerManager)
        return;
    // A selection with notice would run OnInternalMarkerSelected, which hands the marker to the
    // workflow again and pauses the input that was just resumed.
    if (findingMarker && markerManager->SelectedMarker() != findingMarker)
        markerManager->SelectWithoutNotice(findingMarker);
    markerManager->StartRepositionMode();
    RefreshInteractionButtons();
}

void FieldInspectionWorkflowController::PauseMarkerInput() const
{
    if (markerManager)
        markerManager->InputHandler()->PauseInput();
}

void FieldInspectionWorkflowController::ResumeMarkerInput() const
{
    // Pausing has no such condition, but input must not come back to life on a manager that is
    // switched off.
    if (markerManager && markerManager->IsActiveAndEnabled())
        markerManager->InputHandler()->ResumeInput();
}

} // namespace Tillora
