/*
 * Runs the demo's status line and buttons from the image tracker's events. User actions go to the
 * tracker, and its events come back through the connections made in OnStart to methods that set
 * the text and the buttons. Pictures have to reach the tracker through SetLocalImages before Track
 * can scan. If the tracker is still building its library, Track leaves a flag that the completion
 * event picks up.
 */
#include "devpages/tracking/DemoImageTrackerUIController.h"

#include "features/ar/tracking/TrackedImageOverlayParent.h"

namespace Tillora {

namespace {

constexpr QLatin1String FirstStep("Press 'Set Local Images' to begin");

} // namespace

void DemoImageTrackerUIController::OnStart()
{
    imageTracker->OnTrackingStateChanged.Add(this, &DemoImageTrackerUIController::OnStateChanged);
    imageTracker->OnImageTracked.Add(this, &DemoImageTrackerUIController::OnImageTracked);
    imageTracker->OnTrackingReset.Add(this, [this] { ShowIdle("Experience reset"); });
    imageTracker->OnReadyToScan.Add(this, &DemoImageTrackerUIController::ShowScanning);
    imageTracker->OnTrackingLost.Add(this, &DemoImageTrackerUIController::ShowLost);
    imageTracker->OnSetTrackedImagesCompleted.Add(this, [this] {
        // The exchange clears the flag before Track runs, so a waiting tap starts one scan, and a
        // completion without a waiting tap starts none.
        if (std::exchange(trackWhenBuilt, false))
            Track();
    });
    ShowIdle(FirstStep);
}

void DemoImageTrackerUIController::SetLocalImages()
{
    if (localTrackedImages.empty())
        return UpdateStatus("Error: No local images configured in inspector");
    // Only a list without a single valid image is refused. With two valid images out of three, the
    // whole list goes to the tracker and the message says 2.
    const auto valid = std::ranges::count_if(localTrackedImages, &LocalTrackedImage::IsValid);
    if (valid == 0)
        return UpdateStatus("Error: No valid local images (texture is null or name is empty)");
    imageTracker->SetTrackedImages(localTrackedImages);
    // Follows SetTrackedImages because ShowIdle sets the buttons by what the tracker holds at that
    // moment.
    ShowIdle(Format("Set {0} local images to tracker. Ready to track!", valid));
}

void DemoImageTrackerUIController::Track()
{
    if (!imageTracker->HasImages())
        return UpdateStatus("Error: No images available. Please set local images first.");
    // Tapped while the pictures are still being compiled: the scan starts once they are.
    trackWhenBuilt = imageTracker->IsBuildingLibrary();
    if (trackWhenBuilt)
        return UpdateStatus(imageTracker->Status());
    imageTracker->StartImageTracking();
    // The state tells whether the start worked. If it did not, the tracker's own status is shown,
    // and neither the planes nor scanQRRect are switched on.
    if (imageTracker->CurrentState() != ConfigurableImageTracker::TrackingState::ReadyToScan)
        return UpdateStatus(imageTracker->Status());
    if (autoManagePlanes)
        ShowPlanes();
    Set(scanQRRect, true);
}

void DemoImageTrackerUIController::Reset()
{
    imageTracker->ResetExperience();
    if (autoManagePlanes)
        ShowPlanes();
    Set(scanQRRect, false);
}

void DemoImageTrackerUIController::UpdateStatus(const QString& message)
{
    Set(statusText, message);
    Log::Info("[UI Status]: {}", message);
}

void DemoImageTrackerUIController::AddLocalImage(const LocalTrackedImage& image)
{
    localTrackedImages.push_back(image);
    UpdateSetImagesButton();
}

void DemoImageTrackerUIController::ClearLocalImages()
{
    localTrackedImages.clear();
    UpdateSetImagesButton();
}

void DemoImageTrackerUIController::OnStateChanged(ConfigurableImageTracker::TrackingState state)
{
    using enum ConfigurableImageTracker::TrackingState;
    // A state not named in this chain leaves the status text alone and just offers the reset.
    if (state == NotInitialized)
        ShowIdle(FirstStep);
    else if (state == ReadyToScan)
        ShowScanning();
    else if (state == Lost)
        ShowLost();
    else
        SetButtons(false, true);
}

void DemoImageTrackerUIController::OnImageTracked(const TrackedImageResult& result)
{
    Log::Info("UI Controller received tracked image: {0}, IsAnchor: {1}", result.ImageName, result.IsRootAnchor);
    UpdateStatus("Tracked image: " + result.ImageName);
    TrackedImageOverlayParent::ShowOn(*result.RootTransform, result.ImageName, *result.RootTransform);
    // Hides the planes that Track showed for the scan.
    if (autoManagePlanes)
        HidePlanes();
}

void DemoImageTrackerUIController::ShowIdle(const QString& status)
{
    UpdateStatus(status);
    // Track is offered only if the tracker has images, and setting images only if it has none, so
    // the two buttons exclude each other.
    SetButtons(imageTracker->HasImages(), false);
    UpdateSetImagesButton();
}

void DemoImageTrackerUIController::ShowScanning()
{
    UpdateStatus("Ready! Please scan for images.");
    SetButtons(false, false);
}

void DemoImageTrackerUIController::ShowLost()
{
    UpdateStatus("Tracking lost");
    SetButtons(false, true);
}

void DemoImageTrackerUIController::SetButtons(bool track, bool reset)
{
    Set(canTrack, track);
    Set(resetShown, reset);
}

} // namespace Tillora
