/*
 * Carries the organization's pictures from the download manager into the image tracker's library,
 * and their poses into the group manager. The first set-up runs when the AR session reports ready;
 * later ones follow organization changes, new download results and starting scans. A full pass
 * retries failed downloads, waits a limited time and then builds from whatever has come, while a
 * late picture causes only the build step. `isInitializing` keeps passes from overlapping, and
 * `joinWhenBuilt` remembers a scan's request that arrived during one, to be served when it ends.
 */
#include "features/ar/session/ARComponentInitializer.h"

#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/ar/pictures/TrackingImagesManager.h"
#include "features/ar/session/ARLifecycleManager.h"
#include "records/placement/CoordinateConverter.h"
#include "toolkit/Feedback.h"

#include <QScopeGuard>

namespace Tillora {

namespace {

// The first three limits are in milliseconds and are counted in polls: 15 s of downloads is 75
// rounds of 200 ms, 10 s of library building is 50. `ReadyTimeout` is in seconds and is compared
// with the clock.
constexpr int PollMs = 200;
constexpr int DownloadTimeoutMs = 15'000;
constexpr int LibraryTimeoutMs = 10'000;
constexpr double ReadyTimeout = 20;

// `AppGlobals::Instance` and its manager must exist before this component is enabled, since
// `OnEnable` already calls this and nothing here tests for null.
TrackingImagesManager& Pictures()
{
    return *AppGlobals::Instance->TrackingImagesManager;
}

/// None for an anchor that is not calibrated, or that claims to be but has no whole matrix.
std::optional<TrackedImageRelativeData> RelativePoseOf(const ImageDownloadResult& result)
{
    if (!result.IsRegistered)
        return std::nullopt;
    // A 4x4 matrix needs all 16 values, so a shorter or longer list is turned away before
    // `GetMatrix` reads it.
    if (!result.TransformMatrix || result.TransformMatrix->data.size() != 16) {
        Log::Warning("[DEBUG_SCANNER] Anchor '{}' is registered without a transform; it counts as uncalibrated.",
                     result.AnchorId);
        return std::nullopt;
    }
    const auto origin = CoordinateConverter::CalculateOriginRelativeToImage(result.TransformMatrix->GetMatrix());
    return TrackedImageRelativeData{result.AnchorId, origin.position, origin.rotation};
}

/// As the user knows a picture: by where it hangs, and in which section.
QString NameOf(const QString& anchorId)
{
    // Falls back to the anchor's id when the anchor, its image or the image's note is lacking, so
    // the message still names something.
    const auto anchor = Data().GetAnchorDataFromAnchorId(anchorId);
    const auto image = anchor ? anchor->Image() : nullptr;
    const QString place = image && !image->Note.isEmpty() ? image->Note : anchorId;
    const QString section = Pictures().GetAnchorGroupInfo(anchorId).AnchorGroupName;
    if (section.isEmpty() || section == AnchorImageCache::UnknownGroup)
        return Format("\"{0}\"", place);
    return Format("\"{0}\" in {1}", place, section);
}

/// A picture that could not be had is searched for in vain: the user must know which.
void TellPicturesThatCouldNotBeLoaded()
{
    // With no names nothing is shown; one name and several names get their own wording.
    QStringList names;
    for (const auto& result : Pictures().GetDownloadsToRetry())
        names.append(NameOf(result->AnchorId));
    if (names.size() == 1)
        NotifyNegative("Request Error", Format("The picture {0} could not be loaded.", names.front()));
    else if (!names.isEmpty())
        NotifyNegative("Request Error", Format("The pictures {0} could not be loaded.", names.join(", ")));
}

/// A scan that starts without a picture that is still coming would not find it yet.
void TellPicturesStillComing()
{
    QStringList names;
    for (const QString& anchorId : Pictures().GetAnchorsOnTheirWay())
        names.append(NameOf(anchorId));
    if (names.size() == 1)
        NotifyNegative("Request Error", Format("The picture {0} is still being downloaded.", names.front()));
    else if (!names.isEmpty())
        NotifyNegative("Request Error", Format("The pictures {0} are still being downloaded.", names.join(", ")));
}

} // namespace

void ARComponentInitializer::OnEnable()
{
    Listen(ARLifecycleManager::OnARReady, &ARComponentInitializer::HandleARSystemReady);
    // The session may have come up before this component was enabled, and the event is not
    // repeated for late listeners. Should both paths fire, the guard in `HandleARSystemReady` lets
    // only one set-up through.
    if (ARLifecycleManager::IsReady())
        HandleARSystemReady();
    Listen(Bus().OrganizationEvents.OnOrganizationRelatedDataLoaded,
           &ARComponentInitializer::ReinitializeAfterOrganizationChange);
    Listen(Pictures().OnUpdateImageDownloadResults, &ARComponentInitializer::ReinitializeAfterOrganizationChange);
}

Async<> ARComponentInitializer::WaitForARReady()
{
    // Waits frame by frame for the first set-up, not merely for the session. It ends in the same
    // way on success, timeout or destruction, so the caller has to look at the flag.
    const double deadline = Clock::Time() + ReadyTimeout;
    while (!isARSystemReady && !IsDestroyed()) {
        if (Clock::Time() >= deadline) {
            Log::Warning("[DEBUG_SCANNER] WaitForARReady timed out after 20s.");
            co_return;
        }
        co_await NextFrame();
    }
}

Async<> ARComponentInitializer::HandleARSystemReady()
{
    if (isARSystemReady || isInitializing)
        co_return;
    Log::Info("[DEBUG_SCANNER] ARComponentInitializer: AR System is ready signal received. "
              "Starting component initialization...");
    co_await InitializeARComponents();
    if (IsDestroyed())
        co_return;
    // Set before the event is raised, so that a listener asking `IsARSystemReady` gets true. This
    // point is also reached when downloads or the library build ran out of time: ready means that
    // the first pass has ended, not that every picture is there.
    isARSystemReady = true;
    Log::Info("[DEBUG_SCANNER] ARComponentInitializer: AR components initialization complete. AR System is now ready.");
    OnARSystemReady.Raise();
}

Async<> ARComponentInitializer::ReinitializeAfterOrganizationChange()
{
    // Before the first set-up there is nothing to redo: that set-up reads the download results
    // itself.
    if (!isARSystemReady)
        co_return;
    if (isInitializing) {
        Log::Info("[DEBUG_SCANNER] ARComponentInitializer: Skipping reinitialize — initial setup still in progress.");
        co_return;
    }
    Log::Info("ARComponentInitializer: Reinitializing after organization change");
    co_await InitializeARComponents();
}

Async<> ARComponentInitializer::FetchFailedPicturesAgain()
{
    // With nothing to retry, or no chance to do so now, the lighter path is enough.
    // `PrepareForAScan` sorts out the same states again: it does nothing before the first set-up
    // and leaves a note during a running one.
    if (!isARSystemReady || isInitializing || Pictures().GetDownloadsToRetry().empty())
        co_return PrepareForAScan();
    // Comes before the retry, so that the message reflects the downloads as they stood when the
    // scan began.
    TellPicturesStillComing();
    Log::Info("[DEBUG_SCANNER] ARComponentInitializer: Fetching the pictures that failed again.");
    co_await InitializeARComponents();
}

void ARComponentInitializer::PrepareForAScan()
{
    if (!isARSystemReady)
        return;
    // What a set-up under way builds may lack a picture that came meanwhile.
    if (isInitializing) {
        joinWhenBuilt = true;
        return;
    }
    TellPicturesStillComing();
    JoinLatePictures();
}

void ARComponentInitializer::JoinLatePictures()
{
    if (!isARSystemReady || !imageTracker)
        return;
    if (isInitializing) {
        joinWhenBuilt = true;
        return;
    }
    const auto& library = imageTracker->GetTrackedImages();
    const auto results = Pictures().GetDownloadResults();
    // Compares by anchor id, which `BuildFromResults` uses as the library name. With A and B in
    // the library and results for A, B and C, only a C that has a texture causes a rebuild; a C
    // whose download failed does not.
    const bool lacking = std::ranges::any_of(results, [&](const auto& result) {
        return !result->Texture.isNull()
            && std::ranges::find(library, result->AnchorId, &LocalTrackedImage::name) == library.end();
    });
    if (!lacking)
        return;
    Log::Info("[DEBUG_SCANNER] ARComponentInitializer: Pictures came after the library was built; rebuilding.");
    RebuildWithLatePictures();
}

Async<> ARComponentInitializer::RebuildWithLatePictures()
{
    {
        // The inner block ends the guard's life before `JoinWhatCameMeanwhile` runs. Were the flag
        // still set there, `JoinLatePictures` would just leave another note and no pass would be
        // left to act on it.
        isInitializing = true;
        const auto done = qScopeGuard([this] { isInitializing = false; });
        co_await BuildFromResults();
    }
    JoinWhatCameMeanwhile();
}

void ARComponentInitializer::JoinWhatCameMeanwhile()
{
    // The note is cleared before the call, so one request gives at most one further check, and a
    // request made during the rebuild that follows is kept for its end.
    if (std::exchange(joinWhenBuilt, false) && !IsDestroyed())
        JoinLatePictures();
}

Async<> ARComponentInitializer::InitializeARComponents()
{
    {
        isInitializing = true;
        const auto done = qScopeGuard([this] { isInitializing = false; });
        Log::Info("[DEBUG_SCANNER] ARComponentInitializer: Initializing AR-dependent components.");
        co_await SetupImageTrackerAsync();
        Log::Info("[DEBUG_SCANNER] ARComponentInitializer: AR Components initialized.");
    }
    JoinWhatCameMeanwhile();
}

Async<> ARComponentInitializer::SetupImageTrackerAsync()
{
    Log::Info("[DEBUG_SCANNER] ARComponentInitializer: Preparing image tracking library...");
    // Must precede the wait, which returns at once when no run is in progress.
    Pictures().RetryFailedDownloads();
    co_await WaitForDownloads();
    if (IsDestroyed())
        co_return;
    TellPicturesThatCouldNotBeLoaded();
    co_await BuildFromResults();
}

Async<> ARComponentInitializer::BuildFromResults()
{
    const auto results = Pictures().GetDownloadResults();
    std::vector<TrackedImageRelativeData> poses;
    std::vector<LocalTrackedImage> images;
    for (const auto& result : results) {
        if (result->Texture.isNull() || result->AnchorId.isEmpty())
            continue;
        // An uncalibrated picture still goes into the library and can be recognized; it merely has
        // no pose in the group manager.
        if (const auto pose = RelativePoseOf(*result))
            poses.push_back(*pose);
        // The tracker is given the size in metres: 25 cm becomes 0.25.
        images.push_back({result->AnchorId, result->Texture, result->SizeInCm * 0.01f});
    }

    // The pictures go with their poses: an organization without any leaves the tracker nothing to find.
    anchorGroupManager->ReplaceRelativePositions(std::move(poses));
    if (results.empty())
        Log::Warning("[DEBUG_SCANNER] No tracking images found in download results.");
    co_await BuildLibrary(std::move(images));
}

Async<> ARComponentInitializer::WaitForDownloads()
{
    if (!Pictures().IsRunInProgress())
        co_return;
    // Running out of time is no error here: the pass goes on with the pictures that have come, and
    // `JoinLatePictures` can add the rest later.
    for (int waited = 0; !IsDestroyed() && Pictures().IsRunInProgress() && waited < DownloadTimeoutMs;
         waited += PollMs) {
        ShowLoading("Downloading markers...");
        co_await Seconds(PollMs / 1000.0);
    }
    HideLoading();
}

Async<> ARComponentInitializer::BuildLibrary(std::vector<LocalTrackedImage> images)
{
    Log::Info("[DEBUG_SCANNER] Building tracker library with {0} images...", images.size());
    imageTracker->SetTrackedImages(std::move(images));
    // The tracker is tested again after each pause, because it may have gone with its scene while
    // this coroutine slept.
    for (int waited = 0; imageTracker && imageTracker->IsBuildingLibrary(); waited += PollMs) {
        if (waited >= LibraryTimeoutMs) {
            Log::Warning("[DEBUG_SCANNER] Library build timed out. Detection might be delayed.");
            co_return;
        }
        co_await Seconds(PollMs / 1000.0);
    }
    if (imageTracker && imageTracker->IsLibraryReady())
        Log::Info("[DEBUG_SCANNER] Image tracker library built successfully.");
}

} // namespace Tillora
