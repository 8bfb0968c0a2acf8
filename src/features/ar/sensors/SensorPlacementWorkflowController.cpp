/*
 * Connects the sensor placement screen to its events and steers the way from a tracked picture to
 * a chosen sensor. A picture from the dispatcher goes straight to the section check, or is held
 * while the user picks an operation in the popup and a sensor in the overview; the chosen sensor
 * then enters the section with the held picture. The selection lives both in _selectedDevice and
 * in the shared data, from which section entry reads it again, so the shared one must be set
 * first. Cancelling the popup or pressing return clears the tracked root and resets the
 * dispatcher.
 */
#include "features/ar/sensors/SensorPlacementWorkflowController.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "core/SessionRecords.h"
#include "features/ar/scan/ScannerDispatcher.h"
#include "features/ar/scan/SectionImage.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void SensorPlacementWorkflowController::OnWake()
{
    // A manager that was assigned beforehand is kept; the search among the children is only a
    // fallback.
    if (!markerManager)
        markerManager = GetComponentInChildren<SensorMarkerManager>();
    if (sectorIndicatorUI)
        sectorIndicatorUI->SetNodeActive(false);
    HideButtons();
}

void SensorPlacementWorkflowController::OnEnable()
{
    // The scene objects listened to here are optional, so each is checked and a missing one leaves
    // the others connected.
    if (anchorGroupManager)
        Listen(anchorGroupManager->OnAnchorGroupTracked, &SensorPlacementWorkflowController::OnImageTracked);
    if (imageTracker)
        Listen(imageTracker->OnTrackingReset, &SensorPlacementWorkflowController::OnTrackingReset);
    ListenToMarkers();
    Listen(Bus().OrganizationEvents.OnSensorPlacementOperationSelected,
           &SensorPlacementWorkflowController::HandleSensorPlacementOperationSelectedInAR);
    Listen(Bus().AREvents.SensorSelectedInAR, &SensorPlacementWorkflowController::HandleSensorSelectedInAR);
    if (popupController)
        Listen(popupController->OnPopupClosed, &SensorPlacementWorkflowController::HandlePopupClosedFromCancellation);
    if (sensorOverviewPage)
        Listen(sensorOverviewPage->OnPageClosed, &SensorPlacementWorkflowController::HandleSensorOverviewPageClosed);
    ListenToButtons();
}

// What the marker manager reports shows on the buttons; a change is announced once the backend has it.
void SensorPlacementWorkflowController::ListenToMarkers()
{
    if (!markerManager)
        return;
    Listen(markerManager->OnMarkerSelected, [this](InspectionMarkerInteractable* marker) {
        Log::Info("[SensorPlacement] Sensor marker selected: {0}", marker->MarkerId());
        RefreshInteractionButtons();
    });
    // These four events carry no argument and need only a refresh, so they share one loop;
    // OnMarkerSelected passes a marker and is handled apart.
    for (auto* event : {&markerManager->OnMarkerDeselected, &markerManager->OnPlacementModeStarted,
                        &markerManager->OnPlacementModeEnded, &markerManager->OnWritingChanged})
        Listen(*event, &SensorPlacementWorkflowController::RefreshInteractionButtons);
    Listen(markerManager->OnSensorPlaced, [this] {
        NotifyPositive("Sensor Placed", "Position saved successfully");
        OnMarkerChanged();
    });
    // A move does not change whether the sensor counts as placed, so the device is not read again
    // as it is after placing and deleting.
    Listen(markerManager->OnSensorRepositioned, [this] {
        NotifyPositive("Sensor Moved", "Position updated successfully");
        RefreshInteractionButtons();
    });
    Listen(markerManager->OnSensorDeleted, [this] {
        NotifyPositive("Sensor Position Removed", "The sensor position has been removed");
        OnMarkerChanged();
    });
}

void SensorPlacementWorkflowController::ListenToButtons()
{
    using Self = SensorPlacementWorkflowController;
    const std::pair<Ref<ARButton>&, void (Self::*)()> clicks[] = {{returnButton, &Self::HandleReturnButtonClicked},
                                                                  {placeButton, &Self::OnPlaceClicked},
                                                                  {confirmButton, &Self::OnConfirmClicked},
                                                                  {cancelButton, &Self::OnCancelClicked},
                                                                  {moveButton, &Self::OnMoveClicked},
                                                                  {deleteButton, &Self::OnDeleteClicked}};
    for (const auto& [button, handler] : clicks) {
        // The lambda copies the member pointer, because the table of clicks is gone when this
        // method returns.
        if (button)
            Listen(button->OnClick, [this, handler] { (this->*handler)(); });
    }
}

void SensorPlacementWorkflowController::OnDisable()
{
    if (facilityScanCoordinator)
        facilityScanCoordinator->Reset();
    // Ends a wait that is still running, so that it does not set up markers for a disabled screen.
    StopSettling();
}

// The loaded project details win over the selected id: "p1" in the details and "p2" selected give
// "p1", missing details or an empty id there give "p2", and with both empty there is no id.
std::optional<QString> SensorPlacementWorkflowController::GetProjectId()
{
    const auto& project = Data().CurrentProjectDetails;
    if (project && !project->Id.isEmpty())
        return project->Id;
    if (!Data().SelectedProjectId.isEmpty())
        return Data().SelectedProjectId;
    return std::nullopt;
}

void SensorPlacementWorkflowController::HandleFacilityEntry()
{
    // Takes over a sensor that was chosen before the scan begins.
    _selectedDevice = Data().SelectedSensorDevice;
    PrepareFacilityScan();
}

void SensorPlacementWorkflowController::RetryFacilityScan()
{
    // The root of the rejected picture is cleared before the coordinator prepares the next scan.
    if (anchorGroupManager)
        anchorGroupManager->ClearRoot();
    PrepareFacilityScan();
}

void SensorPlacementWorkflowController::PrepareFacilityScan()
{
    if (facilityScanCoordinator)
        facilityScanCoordinator->PrepareForFacilityEntry();
}

void SensorPlacementWorkflowController::HandleTrackedImageFromDispatcher(const TrackedImageResult& result)
{
    Log::Info("[SensorPlacement] HandleTrackedImageFromDispatcher: {0}", result.ImageName);
    // The worker view, or a screen without the popup or its panel, skips the choice of an
    // operation and checks the picture at once.
    if (Data().IsWorkerViewMode || !popupController || !panelSensorOperations)
        return OnImageTracked(result);

    // Kept as a copy, because the picture is needed again only when the user has chosen a sensor.
    _temporaryTrackedImageResult = result;
    // The group is found in two steps, from the picture's name to its anchor and from there to the
    // group; without an anchor the second step is skipped.
    const auto anchor = Data().GetAnchorDataFromAnchorId(result.ImageName);
    if (const auto group = anchor ? Data().GetAnchorsGroupFromAnchorData(anchor) : nullptr)
        Data().DesiredAnchorGroup = group;
    popupController->StartShowPopup(panelSensorOperations);
}

void SensorPlacementWorkflowController::HandleSensorPlacementOperationSelectedInAR()
{
    // The event comes over the shared bus, so it is ignored while another scene is current.
    if (Data().CurrentScene != SceneName::ARScene)
        return;
    Log::Info("[SensorPlacement] Sensor Placement selected in AR — showing sensor overview");
    // Set before the popup is hidden: its closing reaches HandlePopupClosedFromCancellation, which
    // would otherwise take it for a cancellation and reset the scan.
    _isSensorSelectionInProgress = true;
    if (popupController)
        popupController->StartHidePopup();
    if (!sensorOverviewPage)
        return;
    sensorOverviewPage->SetNodeActive(true);
    // Without a held picture the overview is set up with an empty facility.
    sensorOverviewPage->Setup(_temporaryTrackedImageResult ? FacilityOfImage(_temporaryTrackedImageResult->ImageName)
                                                           : QString());
}

void SensorPlacementWorkflowController::HandleSensorSelectedInAR(const std::shared_ptr<DeviceData>& device)
{
    if (!device)
        return;
    Log::Info("[SensorPlacement] Sensor selected in AR: {0} ({1})", device->Id, device->DisplayName());
    // The choice is over, so a later closing of the popup counts as a cancellation again.
    _isSensorSelectionInProgress = false;
    _selectedDevice = device;
    // Must be stored before the section is entered, because ProcessValidSpaceAnchor reads
    // _selectedDevice back from the shared data and would otherwise bring back the earlier
    // selection.
    Data().SelectedSensorDevice = device;
    if (sensorOverviewPage)
        sensorOverviewPage->SetNodeActive(false);
    // Entry needs both the held picture and a group; if one is missing, the sensor is only
    // remembered as selected.
    if (_temporaryTrackedImageResult && Data().DesiredAnchorGroup)
        ProcessValidSpaceAnchor(*_temporaryTrackedImageResult, Data().DesiredAnchorGroup);
}

void SensorPlacementWorkflowController::HandlePopupClosedFromCancellation(Panel*)
{
    // The popup also closes when an operation was picked, which the flag tells apart from a
    // cancellation. With no held picture there is no scan to take back.
    if (_isSensorSelectionInProgress || !_temporaryTrackedImageResult)
        return;
    Log::Info("[SensorPlacement] Popup cancelled — returning to neutral scan state");
    if (anchorGroupManager)
        anchorGroupManager->ClearRoot();
    OnTrackingReset();
    if (ScannerDispatcher::Instance)
        ScannerDispatcher::Instance->ResetDispatcher();
}

void SensorPlacementWorkflowController::HandleReturnButtonClicked()
{
    if (anchorGroupManager)
        anchorGroupManager->ClearRoot();
    if (ScannerDispatcher::Instance)
        ScannerDispatcher::Instance->ResetDispatcher();
    // Cleared so that the next facility or section entry does not take up this sensor again, as
    // both read their device from here.
    Data().SelectedSensorDevice = nullptr;
    OnTrackingReset();
}

} // namespace Tillora
