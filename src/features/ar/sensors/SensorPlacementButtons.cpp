/*
 * Turns button clicks into calls on the marker manager, and draws the buttons and the info panel
 * from the manager's state and the selected device. The click handlers keep no record of the
 * running operation; RefreshInteractionButtons works everything out anew each time. Because writes
 * finish after the click has returned, the manager's events call for another refresh when the
 * outcome is known.
 */
#include "core/DataManager.h"
#include "features/ar/sensors/SensorPlacementWorkflowController.h"
#include "toolkit/Feedback.h"

// The buttons and the info panel of sensor placement.
namespace Tillora {

void SensorPlacementWorkflowController::OnPlaceClicked()
{
    if (!markerManager)
        return;
    markerManager->StartPlacementMode();
    RefreshInteractionButtons();
}

void SensorPlacementWorkflowController::OnConfirmClicked()
{
    if (!markerManager || !markerManager->HasValidPlacementLocation())
        return;
    // One button confirms both a new place and a move; the manager's mode decides which write
    // starts.
    if (markerManager->IsRepositionModeActive())
        markerManager->ConfirmReposition();
    else if (markerManager->IsPlacementModeActive())
        markerManager->ConfirmPlacement();
    RefreshInteractionButtons();
}

void SensorPlacementWorkflowController::OnCancelClicked()
{
    // Cancel is ignored during a write, whose outcome the backend's answer settles.
    if (!markerManager || markerManager->IsWriting())
        return;
    markerManager->CancelCurrentOperation();
    markerManager->DeselectCurrentMarker();
    RefreshInteractionButtons();
}

void SensorPlacementWorkflowController::OnMoveClicked()
{
    if (!markerManager || !markerManager->HasSelectedMarker())
        return;
    markerManager->StartRepositionMode();
    RefreshInteractionButtons();
}

void SensorPlacementWorkflowController::OnDeleteClicked()
{
    if (markerManager && markerManager->HasSelectedMarker())
        ConfirmDelete();
}

Async<> SensorPlacementWorkflowController::ConfirmDelete()
{
    const QString name = _selectedDevice ? _selectedDevice->DisplayName() : QString();
    const bool remove =
        co_await Confirm("Remove Sensor Position",
                         Format("Are you sure you want to remove the position for \"{0}\"?", name), "Remove", "Cancel");
    // The screen may have been closed while the dialog was open, so its state is checked again
    // after the answer. DeleteMarker itself checks that a marker is still selected.
    if (!remove || !IsActiveAndEnabled() || !markerManager)
        co_return;
    // The panel turns to "Not Placed" once the backend has removed the position.
    markerManager->DeleteMarker();
    RefreshInteractionButtons();
}

void SensorPlacementWorkflowController::OnMarkerChanged()
{
    // The manager stores its device in the shared data before it raises the placed and deleted
    // events, so this picks up the record it has just changed. Without a selected device none is
    // taken up.
    if (_selectedDevice)
        _selectedDevice = Data().SelectedSensorDevice;
    RefreshInteractionButtons();
}

void SensorPlacementWorkflowController::RefreshInteractionButtons()
{
    if (!markerManager)
        return;
    if (!_isInsideSection)
        return HideButtons();

    const bool idle = markerManager->CurrentMode() == SensorMarkerManager::Mode::Idle;
    const bool selected = markerManager->HasSelectedMarker();
    // An idle manager and a device without a position offer only Place; placing or moving offers
    // only Confirm and Cancel; an idle manager with a placed device and its marker selected offers
    // only Move and Delete. Place is also offered when no device is selected.
    ShowButtons(idle && (!_selectedDevice || !_selectedDevice->HasPosition()), !idle, idle && selected);
    Set(busy, markerManager->IsWriting());
    if (sensorInfoPanel)
        sensorInfoPanel->SetActive(_selectedDevice != nullptr);
    if (_selectedDevice) {
        Set(sensorNameText, _selectedDevice->DisplayName());
        Set(sensorStatusText, _selectedDevice->HasPosition() ? "Placed" : "Not Placed");
    }
}

void SensorPlacementWorkflowController::ShowButtons(bool place, bool confirmAndCancel, bool moveAndDelete) const
{
    const auto show = [](const Ref<ARButton>& button, bool shown) {
        if (button)
            button->SetShown(shown);
    };
    show(placeButton, place);
    show(confirmButton, confirmAndCancel);
    show(cancelButton, confirmAndCancel);
    show(moveButton, moveAndDelete);
    show(deleteButton, moveAndDelete);
}

void SensorPlacementWorkflowController::HideButtons()
{
    ShowButtons(false, false, false);
    if (sensorInfoPanel)
        sensorInfoPanel->SetActive(false);
    // Cleared here because a refresh outside a section returns before it reaches the busy
    // indicator.
    Set(busy, false);
}

} // namespace Tillora
