/*
 * Runs the AR scene's free scan and routes what it finds. A click on the scan button leads to
 * StartScannerAsync, which waits for the AR system, arms isScanning and starts the trackers. The
 * first named picture of a registered group then disarms it and leads to a workflow or, in worker
 * view, to the facility's dashboard. Entries from a facility page skip the free scan and hand over
 * to a workflow directly. ResetDispatcher brings the scene back to its idle state from a cancelled
 * scan or a declined popup.
 */
#include "features/ar/scan/ScannerDispatcher.h"

#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/ar/pictures/TrackingImagesManager.h"
#include "features/ar/scan/SectionImage.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void ScannerDispatcher::OnWake()
{
    Instance = this;
    DeactivateWorkflows();
    sectorIndicatorUI->SetNodeActive(false);
}

void ScannerDispatcher::OnEnable()
{
    ScanImageContainer->SetActive(true);
    Listen(ScanImageButton, &ScannerDispatcher::OnScanButtonClicked);
    Listen(anchorGroupManager->OnAnchorGroupTracked, &ScannerDispatcher::OnAnchorGroupTracked);
    Listen(anchorGroupManager->OnUnregisteredImageTracked, &ScannerDispatcher::OnUnregisteredImageTracked);
    Listen(imageTracker->OnSetTrackedImagesCompleted, &ScannerDispatcher::ResumeScan);
    Listen(AppGlobals::Instance->TrackingImagesManager->OnPictureAdded, [this](const QString&) {
        // A picture that comes late joins the scan that waits for it.
        if (imageTrackingUIController->IsScanFrameShown() && !IsCalibrating())
            arComponentInitializer->JoinLatePictures();
    });
    Listen(imageTrackingUIController->onCancelScanButtonClicked, &ScannerDispatcher::OnScanCancelled);
    Listen(unregisteredImageHandler->OnRetryRequested, &ScannerDispatcher::RetryActiveWorkflow);
    // The handler has already stored the section to calibrate in DesiredAnchorGroup when this
    // event arrives.
    Listen(unregisteredImageHandler->OnCalibrationRequested, [] { Bus().AREvents.UserJoinedARForCalibration.Raise(); });
    Listen(unregisteredImageHandler->OnDeclined, &ScannerDispatcher::ResetDispatcher);
    Listen(Bus().AREvents.UserJoinedARForInspection,
           [this] { EnterFromFacility(fieldInspectionWorkflowController, "field inspection"); });
    Listen(Bus().AREvents.UserJoinedARForSensorPlacement,
           [this] { EnterFromFacility(sensorPlacementWorkflowController, "sensor placement"); });
}

void ScannerDispatcher::OnScanButtonClicked()
{
    if (!IsCalibrating())
        StartScannerAsync();
}

// The wait can outlast the conditions of the click, so destruction, calibration and readiness are
// all checked again after it. Only then is any scan state changed.
Async<> ScannerDispatcher::StartScannerAsync()
{
    Log::Info("[DEBUG_SCANNER] ScannerDispatcher: StartScannerAsync called.");
    if (!arComponentInitializer->IsARSystemReady()) {
        Log::Info("[DEBUG_SCANNER] AR system not ready, waiting for initialization...");
        ShowLoading("Preparing scanner...");
        co_await arComponentInitializer->WaitForARReady();
        // Hidden before the checks below, so none of their early returns leaves the loading
        // display up.
        HideLoading();
        if (IsDestroyed() || IsCalibrating())
            co_return;
        if (!arComponentInitializer->IsARSystemReady())
            co_return Log::Error("[DEBUG_SCANNER] ScannerDispatcher: AR system failed to initialize.");
    }

    Log::Info("[DEBUG_SCANNER] ScannerDispatcher: Starting scanning flow.");
    DeactivateWorkflows();
    // A free scan accepts any section. With a group left here from an earlier entry,
    // ClassifySectionImage would report pictures of other sections as OtherSection.
    Data().DesiredAnchorGroup = nullptr;
    Data().SourceTaskId = 0;
    // Armed before tracking starts, because OnAnchorGroupTracked dispatches nothing while this is
    // false.
    isScanning = true;
    imageTrackingUIController->DisableButtonAndStatusUI();
    imageTrackingUIController->EnableScanImageUI();
    ScanImageContainer->SetActive(false);
    imageTracker->SetEnabled(true);
    anchorGroupManager->StartAnchorTracking();
    // A picture that came meanwhile rebuilds the library, and the scan resumes on it.
    arComponentInitializer->FetchFailedPicturesAgain();
    OnScannerStarted.Raise();
}

// A rebuild of the library stops the tracker, and refuses a start. Whoever has the frame up is still waiting.
void ScannerDispatcher::ResumeScan() const
{
    if (imageTrackingUIController->IsScanFrameShown())
        anchorGroupManager->StartImageTracking();
}

void ScannerDispatcher::OnScanCancelled()
{
    // Calibration shares the cancel button's event; a reset here would stop the tracker and clear
    // the root in the middle of it.
    if (IsCalibrating())
        return;
    Log::Info("[ScannerDispatcher] Scan cancelled by user");
    ResetDispatcher();
}

// Takes one picture for each free scan. A nameless result returns before the flag is touched, so
// the scan goes on waiting for a usable one.
void ScannerDispatcher::OnAnchorGroupTracked(const TrackedImageResult& result)
{
    if (result.ImageName.isEmpty())
        return Log::Warning("[ScannerDispatcher] Tracked image has no name");
    ScanImageContainer->SetActive(true);
    // Reads and clears the flag in one step. Later pictures, and those of a workflow's own scan,
    // stop here, after the scan button has been shown again.
    if (!std::exchange(isScanning, false))
        return Log::Info(
            "[ScannerDispatcher] Image tracked but not in scanning mode, ignoring further dispatcher logic...");

    Log::Info("[DEBUG_SCANNER] IMAGE TRACKED: {}", result.ImageName);
    imageTrackingUIController->HideScanParts();
    const SelectedARWorkflowMode mode = DetermineWorkflowMode(result);
    Log::Info("[ScannerDispatcher] Determined workflow mode: FieldInspectionWorkflow");
    // Listeners hear this before the worker view check, so it is also raised when the dashboard
    // opens and no workflow is activated.
    OnWorkflowActivating.Raise(mode, result);

    if (Data().IsWorkerViewMode) {
        Log::Info("[ScannerDispatcher] Worker view mode and field inspection detected. Processing scene transfer...");
        const QString facilityId = FacilityOfImage(result.ImageName);
        // A picture without a known facility falls through to the normal workflow, even in worker
        // view.
        if (!facilityId.isEmpty()) {
            OpenFacilityDashboard(facilityId);
            return;
        }
    }
    ActivateWorkflow(mode, result);
}

// The id is taken by value because the coroutine still needs it after the caller has returned. The
// function is static and uses only globals, so it does not depend on the dispatcher while scenes
// change. The dashboard is requested only after the switch has completed.
Async<> ScannerDispatcher::OpenFacilityDashboard(QString facilityId)
{
    Log::Info("[ScannerDispatcher] Found facility ID: {}. Switching to Organization scene.", facilityId);
    co_await AppGlobals::Instance->SceneHandler->SwitchScene(SceneName::ARScene, SceneName::OrganizationScene);
    co_await Seconds(0.1);
    Bus().OrganizationEvents.OnRequestFacilityDashboard.Raise(facilityId, true);
}

void ScannerDispatcher::ActivateWorkflow(SelectedARWorkflowMode mode, const TrackedImageResult& result) const
{
    const bool placesSensors = mode == SelectedARWorkflowMode::SensorPlacementWorkflow;
    ARWorkflow* workflow = placesSensors ? sensorPlacementWorkflowController : fieldInspectionWorkflowController;
    if (!workflow) {
        return Log::Error("[ScannerDispatcher] {} is not assigned!",
                          placesSensors ? "SensorPlacementWorkflowController" : "FieldInspectionWorkflowController");
    }
    // The node is activated before it receives the picture, so the workflow handles it as an
    // active component.
    workflow->SetNodeActive(true);
    workflow->HandleTrackedImageFromDispatcher(result);
    Log::Info("[ScannerDispatcher] {} workflow activated", placesSensors ? "Sensor Placement" : "Field Inspection");
}

void ScannerDispatcher::OnUnregisteredImageTracked(const TrackedImageResult& result)
{
    Log::Info("[ScannerDispatcher] OnUnregisteredImageTracked: {0}, _isScanning={1}", result.ImageName, isScanning);
    // Cleared for an unregistered picture too: the popup's answer decides what follows, and a
    // registered picture seen meanwhile must not start a workflow.
    isScanning = false;
    imageTrackingUIController->HideScanParts();
    // Without a popup to answer, the scan button is the only way on.
    if (!unregisteredImageHandler->HandleUnregisteredImage(result))
        ScanImageContainer->SetActive(true);
}

// Leaves isScanning as it is: the workflow runs its own scan, and the dispatcher does not count it
// as a free one. An unassigned workflow leaves the scan button in place.
void ScannerDispatcher::EnterFromFacility(ARWorkflow* workflow, const QString& purpose) const
{
    Log::Info("[ScannerDispatcher] User joined AR for {} from facility", purpose);
    if (!workflow)
        return;
    workflow->SetNodeActive(true);
    workflow->HandleFacilityEntry();
    ScanImageContainer->SetActive(false);
}

// Retries the first active workflow, field inspection before sensor placement. With neither
// active, nothing happens.
void ScannerDispatcher::RetryActiveWorkflow() const
{
    for (ARWorkflow* workflow : {fieldInspectionWorkflowController, sensorPlacementWorkflowController}) {
        if (workflow && workflow->GetNode()->IsActive())
            return workflow->RetryFacilityScan();
    }
}

void ScannerDispatcher::DeactivateWorkflows() const
{
    for (ARWorkflow* workflow : {fieldInspectionWorkflowController, sensorPlacementWorkflowController}) {
        if (workflow)
            workflow->SetNodeActive(false);
    }
}

// Hiding the frame matters beyond its looks: ResumeScan takes a visible frame as a waiting scan,
// and would restart tracking after the next library rebuild. DesiredAnchorGroup is left alone
// here; StartScannerAsync clears it.
void ScannerDispatcher::ResetDispatcher()
{
    isScanning = false;
    DeactivateWorkflows();
    imageTracker->StopImageTracking();
    anchorGroupManager->ClearRoot();
    ScanImageContainer->SetActive(true);
    imageTrackingUIController->HideScanParts();
    sectorIndicatorUI->SetNodeActive(false);
    Log::Info("[ScannerDispatcher] Dispatcher reset");
}

} // namespace Tillora
