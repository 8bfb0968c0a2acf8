/*
 * Decides what a scanned picture means for sensor placement, and leads the workflow into and out
 * of a section. A picture of the right section enters at once, one of another section asks first,
 * and one of equipment leads to a new scan. Entering sets the section's state and starts the wait
 * for settled tracking; the marker manager is set up only in OnTrackingStabilized. OnTrackingReset
 * takes the entry back, and also runs before a switch to another section.
 */
#include "core/DataManager.h"
#include "features/ar/scan/SectionImage.h"
#include "features/ar/sensors/SensorPlacementWorkflowController.h"
#include "toolkit/Feedback.h"

// How sensor placement enters a section: the check of the scanned picture, and the wait for the tracking to settle.
namespace Tillora {

void SensorPlacementWorkflowController::OnImageTracked(const TrackedImageResult& result)
{
    const auto image = ClassifySectionImage(result);
    switch (image.kind) {
    // An unknown picture changes nothing and shows no message.
    case SectionImage::Kind::Unknown:
        return;
    case SectionImage::Kind::Equipment:
        Log::Warning("[SensorPlacement] Tracked equipment anchor — not valid for sensor placement");
        OnWrongAnchor();
        return;
    case SectionImage::Kind::Section:
        return ProcessValidSpaceAnchor(result, image.scanned);
    case SectionImage::Kind::OtherSection:
        AskToSwitchSection(result, image.scanned, image.desired);
        return;
    }
}

// The result and both groups are taken by value, because the coroutine still uses them after the
// dialog, when the caller's references may be gone.
Async<> SensorPlacementWorkflowController::AskToSwitchSection(TrackedImageResult result,
                                                              std::shared_ptr<AnchorsGroup> scanned,
                                                              std::shared_ptr<AnchorsGroup> desired)
{
    const bool confirmed =
        co_await Confirm("Different section tracked",
                         Format("You scanned \"{0}\" but you are set to place sensors in \"{1}\". Switch?",
                                scanned->Name, desired->Name),
                         "Switch", "Cancel");
    // A refusal keeps the desired section as it was.
    if (!confirmed || !IsActiveAndEnabled())
        co_return;
    Data().DesiredAnchorGroup = scanned;
    // The reset must come before the entry below: run afterwards, it would mark the section as
    // left and stop the new wait for settling.
    OnTrackingReset();
    // The root that was built for the scanned picture is the one that the section works in.
    ProcessValidSpaceAnchor(result, scanned);
}

Async<> SensorPlacementWorkflowController::OnWrongAnchor()
{
    co_await Acknowledge("Wrong Anchor", "This image belongs to equipment, not a space. Please scan a space anchor.",
                         "Retry");
    if (IsActiveAndEnabled())
        RetryFacilityScan();
}

void SensorPlacementWorkflowController::ProcessValidSpaceAnchor(const TrackedImageResult& result,
                                                                const std::shared_ptr<AnchorsGroup>& group)
{
    // The group must not be null, as its name is read right away.
    Data().DesiredAnchorGroup = group;
    _currentSectionName = group->Name;
    // From here on RefreshInteractionButtons shows buttons instead of hiding them all.
    _isInsideSection = true;
    _selectedDevice = Data().SelectedSensorDevice;
    if (sectorIndicatorUI) {
        sectorIndicatorUI->SetText(_currentSectionName);
        sectorIndicatorUI->SetNodeActive(true);
    }
    if (imageTrackingUIController)
        imageTrackingUIController->HideScanParts();
    if (buttonFlipper)
        buttonFlipper->Flip(false);

    Log::Info("[SensorPlacement] Image tracked: {0} - waiting for stabilization", result.ImageName);
    StartSettling(result);
    emit changed();
}

void SensorPlacementWorkflowController::OnTrackingStabilized(const TrackedImageResult& result)
{
    Log::Info("[SensorPlacement] Tracking stabilized for {0}", result.ImageName);
    // Without a selected sensor no marker is set up, and only the buttons are refreshed.
    if (markerManager && _selectedDevice) {
        markerManager->Initialize(result, _selectedDevice, GetProjectId());
        // Placement starts after Initialize, which gives the manager the device and the section to
        // work with.
        if (!_selectedDevice->HasPosition()) {
            Log::Info("[SensorPlacement] Device has no position — auto-entering placement mode");
            markerManager->StartPlacementMode();
        }
    }
    RefreshInteractionButtons();
}

void SensorPlacementWorkflowController::OnTrackingReset()
{
    _isInsideSection = false;
    StopSettling();
    _currentSectionName.clear();
    if (sectorIndicatorUI)
        sectorIndicatorUI->SetNodeActive(false);
    if (markerManager)
        markerManager->ClearSpawnedMarkers();
    // The reset is reached from the tracker, the return button, a cancelled popup and a section
    // switch, so the flipper may already show the scan button or be turning; a further flip is
    // then left out.
    if (buttonFlipper && !buttonFlipper->IsShowingScanButton() && !buttonFlipper->IsFlipping())
        buttonFlipper->Flip(true);
    HideButtons();
    emit changed();
}

} // namespace Tillora
