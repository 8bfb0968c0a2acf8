/*
 * Takes the AR stack by hand through load, library build, scan and unload, and mirrors the steps
 * in a status text, a detail text and a colour. LoadAR runs StartSession, which ends by handing
 * the pictures to the tracker; the tracker's completion event then tells the user that a scan may
 * start. ToggleTracking starts or stops a scan, and the tracker's events report what it finds.
 * arReady gates both the library's result and the start of a scan, so the session has to come up
 * first. UnloadAR clears it, so that LoadAR can begin again.
 */
#include "devpages/tracking/ImageTrackingTestController.h"

#include "engine/xr/XrManager.h"
#include "features/ar/session/SessionSteps.h"
#include "features/ar/tracking/TrackedImageOverlayParent.h"

#include <QMetaEnum>

namespace Tillora {

using Engine::XrManager;
using Engine::XrSessionState;
using TrackingState = ConfigurableImageTracker::TrackingState;

namespace {

// Red covers more than a missing session: errors and a lost image use it too.
const QColor ColorNotReady = QColor::fromRgbF(0.8f, 0.2f, 0.2f);
const QColor ColorReady = QColor::fromRgbF(1, 0.8f, 0);
const QColor ColorScanning = QColor::fromRgbF(0.2f, 0.6f, 1);
const QColor ColorTracked = QColor::fromRgbF(0.2f, 0.8f, 0.2f);
// In seconds. Running out of time isn't an error by itself; StartSession judges the state reached
// by then.
constexpr int TrackingTimeout = 15;

// fmt checks the pattern against the argument types at compile time, so a placeholder that doesn't
// fit fails the build.
template<class... Args>
void Note(fmt::format_string<const Args&...> pattern, const Args&... args)
{
    Log::Info("[TrackingTest] {}", Format(pattern, args...));
}

} // namespace

void ImageTrackingTestController::OnStart()
{
    // The handlers are added before LoadAR can hand over a library, so that its completion isn't
    // missed.
    imageTracker->OnTrackingStateChanged.Add(this, &ImageTrackingTestController::OnStateChanged);
    imageTracker->OnImageTracked.Add(this, &ImageTrackingTestController::OnImageTracked);
    imageTracker->OnSetTrackedImagesCompleted.Add(this, &ImageTrackingTestController::OnLibraryCompleted);
    imageTracker->OnReadyToScan.Add(this, [] { Note("ReadyToScan event fired."); });
    imageTracker->OnTrackingLost.Add(this, [] { Note("TrackingLost event fired."); });
    // Reset leaves isTracking alone; the flag falls here, when the tracker reports the reset.
    imageTracker->OnTrackingReset.Add(this, [this] {
        Note("TrackingReset event fired.");
        Set(isTracking, false);
    });

    // Session and origin stay off until StartSession has found an active loader.
    SessionSteps::SetActive(xrOrigin, arSession, false);
    SetStatus("XR Off - Click Load AR", ColorNotReady,
              "Ensure 'Initialize XR on Startup' is FALSE in Project Settings.");
}

// Stops the subsystems only. Giving up the loader is left to UnloadAR.
void ImageTrackingTestController::OnDestroy()
{
    if (!XrManager::ActiveLoader())
        return;
    XrManager::Instance->StopSubsystems();
    Note("AR subsystems stopped (loader kept alive for Android).");
}

void ImageTrackingTestController::LoadAR()
{
    // A further call while loading, or after success, does nothing, so no second StartSession runs
    // beside the first.
    if (!arReady && !loading)
        loading = StartRoutine(StartSession());
}

// Each error return leaves its message in the status and arReady false, so the library isn't
// handed over and CanTrack stays false.
Routine ImageTrackingTestController::StartSession()
{
    Note("Starting AR initialization...");
    if (!XrManager::Instance)
        co_return SetStatus("ERROR: XR not configured", ColorNotReady);
    XrManager::Instance->InitializeLoader();
    if (!XrManager::ActiveLoader())
        co_return SetStatus("ERROR: XR Loader failed", ColorNotReady);

    Note("XR Loader initialized. Enabling Session and Origin...");
    SessionSteps::SetActive(xrOrigin, arSession, true);
    // The frame in between lets the objects just switched on take part in an update before
    // availability is checked.
    co_await NextFrame();

    Note("Checking AR availability...");
    SetStatus("Checking AR availability...", ColorNotReady);
    co_await SessionSteps::CheckAvailability();
    if (XrManager::State() == XrSessionState::Unsupported)
        co_return SetStatus("ERROR: AR Unsupported", ColorNotReady);

    Note("AR State: {0}. Starting subsystems...", NameOf(XrManager::State()));
    XrManager::Instance->StartSubsystems();
    co_await NextFrame();

    SetStatus("Waiting for Session...", ColorNotReady);
    co_await SessionSteps::WaitForTracking(TrackingTimeout);
    // The two checks rely on the order of the states. One above Installing but below
    // SessionTracking only logs the warning and carries on as ready; Installing or anything lower
    // ends the start with an error.
    if (XrManager::State() < XrSessionState::SessionTracking)
        Note("WARNING: Timed out waiting for SessionTracking ({0}s). State: {1}", TrackingTimeout,
             NameOf(XrManager::State()));
    if (XrManager::State() <= XrSessionState::Installing)
        co_return SetStatus("ERROR: Session timeout", ColorNotReady);

    // Must be set before the images are loaded: OnLibraryCompleted drops its result while this is
    // false, and the status would stay at "Building image library...".
    arReady = true;
    Note("AR session ready. State: {0}", NameOf(XrManager::State()));
    SetStatus("AR Ready - Loading images...", ColorReady);
    co_await NextFrame();
    LoadStaticImages();
}

void ImageTrackingTestController::LoadStaticImages()
{
    if (trackingImages.empty()) {
        return SetStatus("ERROR: No images in library", ColorNotReady,
                         "Assign images in the Inspector under 'Static Image Library'");
    }
    for (const LocalTrackedImage& image : trackingImages) {
        if (image.IsValid())
            Note("Image '{0}': {1}x{2}, size={3}m", image.name, image.texture.width(), image.texture.height(),
                 image.physicalImageSize);
        else
            Note("WARNING: Invalid image entry (name='{0}', texture={1})", image.name, !image.texture.isNull());
    }
    // Counted for the check and the log only; the tracker gets the whole list. Of three entries
    // with one invalid, the log says 2 while all 3 are passed on.
    const auto valid = std::ranges::count_if(trackingImages, &LocalTrackedImage::IsValid);
    if (valid == 0)
        return SetStatus("ERROR: No valid images", ColorNotReady,
                         "Check that all images have a name and texture assigned.");

    Note("Calling SetTrackedImages with {0} images (async library init starts)...", valid);
    SetStatus("Building image library...", ColorReady, "Waiting for validation jobs + native compilation...");
    imageTracker->SetTrackedImages(trackingImages);
    // SetStatus emitted before the library was handed over. canTrack reads the tracker directly,
    // so its bindings have to be told again after the call.
    emit changed();
}

void ImageTrackingTestController::OnLibraryCompleted()
{
    Note("OnSetTrackedImagesCompleted fired. IsLibraryReady={0}", imageTracker->IsLibraryReady());
    Note("{}", imageTracker->GetDiagnosticInfo());
    // A library that finishes after UnloadAR must not write over the "XR Deinitialized" status.
    if (!arReady)
        return;
    if (imageTracker->IsLibraryReady()) {
        SetStatus(Format("Ready ({0} images) - Tap Start", imageTracker->GetImageCount()), ColorReady,
                  "Library built. Press 'Start Tracking' to begin scanning.");
    } else {
        SetStatus("ERROR: Library build failed", ColorNotReady, "Check console for [DEBUG_SCANNER] validation errors.");
    }
}

void ImageTrackingTestController::ToggleTracking()
{
    if (isTracking)
        StopTracking();
    else
        StartTracking();
}

void ImageTrackingTestController::StartTracking()
{
    if (!CanTrack())
        return Note("Cannot start: AR or library not ready.");
    Note(">>> Starting image tracking...");
    Note("{}", imageTracker->GetDiagnosticInfo());
    // Counts within one scan. StopTracking leaves the number standing, so its status can still
    // show it.
    trackedCount = 0;
    imageTracker->StartImageTracking();
    isTracking = true;
    SetStatus("Scanning...", ColorScanning, "Point camera at a tracking image.");
}

void ImageTrackingTestController::StopTracking()
{
    Note(">>> Stopping image tracking...");
    imageTracker->StopImageTracking();
    isTracking = false;
    SetStatus(Format("Stopped ({0} tracked)", trackedCount), ColorReady, "Press 'Start Tracking' to scan again.");
}

void ImageTrackingTestController::Reset()
{
    Note(">>> Resetting experience (soft reset, library kept intact)...");
    // Called before SetStatus, so that the reset text wins over anything the tracker's events
    // write during the call.
    imageTracker->ResetExperience();
    trackedCount = 0;
    SetStatus(Format("Reset ({0} images) - Tap Start", imageTracker->GetImageCount()), ColorReady,
              "Library still loaded. Press 'Start Tracking' to scan again.");
    Note("{}", imageTracker->GetDiagnosticInfo());
}

void ImageTrackingTestController::UnloadAR()
{
    Note(">>> Deinitializing AR manually...");
    // The routine goes first: if it resumed after the loader was given up, it would still try to
    // start the subsystems and load images.
    loading.Stop();
    if (isTracking)
        StopTracking();
    // The tracker is reset while the loader is still there, and session and origin go off last.
    imageTracker->ResetExperience();
    if (XrManager::Instance)
        XrManager::Instance->DeinitializeLoader();
    SessionSteps::SetActive(xrOrigin, arSession, false);
    arReady = false;
    SetStatus("XR Deinitialized", ColorNotReady, "Click Load AR to restart.");
}

void ImageTrackingTestController::OnStateChanged(TrackingState state)
{
    Note("State -> {0}", QMetaEnum::fromType<TrackingState>().valueToKey(int(state)));
    // Limited changes only the detail, so heading and colour stay as they were. ReadyToScan counts
    // only during a scan; otherwise it would replace the request to tap Start.
    if (state == TrackingState::Lost)
        SetStatus("Tracking LOST", ColorNotReady, "Image no longer visible.");
    else if (state == TrackingState::Limited)
        Set(detailText, "Image detected - hold steady...");
    else if (state == TrackingState::ReadyToScan && isTracking)
        SetStatus("Scanning...", ColorScanning, "Point camera at a tracking image.");
}

void ImageTrackingTestController::OnImageTracked(const TrackedImageResult& result)
{
    // Counts events, not different pictures: the same picture reported twice makes 2.
    ++trackedCount;
    const double lastTrackTime = Clock::Time();
    Note("*** IMAGE TRACKED: '{0}' | IsAnchor={1} | Total={2}", result.ImageName, result.IsRootAnchor, trackedCount);
    SetStatus("TRACKED: " + result.ImageName, ColorTracked,
              Format("Anchor: {0} | Total: {1} | at {2:.1f}s", result.IsRootAnchor ? "True" : "False", trackedCount,
                     lastTrackTime));
    TrackedImageOverlayParent::ShowOn(*result.RootTransform, result.ImageName, *result.RootTransform);
}

// Emits even if the texts are the same as before. OnLibraryCompleted relies on that to have
// canTrack read again.
void ImageTrackingTestController::SetStatus(const QString& status, const QColor& color, const QString& detail)
{
    statusText = status;
    statusIndicator = color;
    if (!detail.isEmpty())
        detailText = detail;
    emit changed();
}

} // namespace Tillora
