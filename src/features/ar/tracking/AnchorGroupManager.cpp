/*
 * Runs the scans and turns a scanned picture into the root of the anchor group. A start hands
 * pictures to the tracker if need be; the first result stops the tracker, is noted in
 * `trackedImages` and goes to calibration or straight to `PlaceRoot`. From the picture's stored
 * relative pose, `SpawnAnchorAsync` works out the root's pose, waits for an anchor and announces
 * the root. `ClearRoot` ends that cycle, and through `clearings` it also voids roots still being
 * waited for.
 */
#include "features/ar/tracking/AnchorGroupManager.h"

#include "features/ar/tracking/TrackedImageOverlayParent.h"

namespace Tillora {

using Engine::EulerAnglesOf;
using Engine::Transform;

namespace {

// Mirrors what lies below the root: a child at local (1, 2, 3) ends up at (1, 2, -3) along the
// root's unmirrored axes.
constexpr QVector3D RootScale(1, 1, -1);

} // namespace

void AnchorGroupManager::OnWake()
{
    if (!imageTracker) {
        Log::Error("ConfigurableImageTracker not assigned!");
        SetEnabled(false);
    }
}

void AnchorGroupManager::OnEnable()
{
    Listen(imageTracker->OnImageTracked, &AnchorGroupManager::HandleImageTracked);
    // The tracker already has these pictures, hence `true`: the next start must not hand them over
    // again.
    Listen(imageTracker->OnSetTrackedImagesCompleted,
           [this] { SetupImageLibrary(imageTracker->GetTrackedImages(), true); });
}

void AnchorGroupManager::SetupImageLibrary(std::vector<LocalTrackedImage> newTrackedImages,
                                           bool IsCalledFromEventCallback)
{
    localTrackedImages = std::move(newTrackedImages);
    AreImagesLoaded = IsCalledFromEventCallback;
}

void AnchorGroupManager::StartAnchorTracking()
{
    IsCalibrating = false;
    StartImageTracking();
}

void AnchorGroupManager::StartImageTracking()
{
    if (!imageTracker)
        return Log::Error("AnchorGroupManager: Cannot start tracking - imageTracker is null!");

    // This case warns but still goes on to start the tracker. The next one hands over the local
    // pictures once, after which `AreImagesLoaded` keeps later starts from repeating it.
    if (!AreImagesLoaded && !SetImageTrackerIfUninitialized) {
        Log::Warning("AnchorGroupManager: SetImageTrackerIfUninitialized is false but no images have been loaded "
                     "externally. Waiting for external image setup.");
    } else if (!AreImagesLoaded) {
        if (localTrackedImages.empty()) {
            return Log::Warning("AnchorGroupManager: No local tracked images assigned! Standalone mode requires images "
                                "to be set in the inspector.");
        }
        Log::Info("AnchorGroupManager: Setting up {0} local tracked images for standalone mode",
                  localTrackedImages.size());
        imageTracker->SetTrackedImages(localTrackedImages);
        AreImagesLoaded = true;
    }
    imageTracker->StartImageTracking();
    Log::Info("AnchorGroupManager: Started image tracking");
}

void AnchorGroupManager::HandleImageTracked(const TrackedImageResult& result)
{
    // Stopping first also makes the tracker skip the other pictures of the same update. The
    // tracker keeps its finished roots when it stops, so the result's node can still be used
    // below.
    imageTracker->StopImageTracking();
    Log::Info("[DEBUG_SCANNER] AnchorGroupManager: Image tracked - {0}. Is Root: {1}", result.ImageName,
              result.IsRootAnchor);
    TrackedImageOverlayParent::ShowOn(*result.RootTransform, result.ImageName, *result.RootTransform);

    lastReportedImage = result.ImageName;
    // Keeps one entry per picture, with the node of its latest scan. This has to be done before
    // `HandleCalibrationScan`, whose `CalculateRelativePositions` looks for the picture here.
    const auto known = std::ranges::find(trackedImages, result.ImageName, &TrackedImageData::ID);
    if (known == trackedImages.end())
        trackedImages.push_back({result.ImageName, result.RootTransform});
    else
        known->AnchorTransform = result.RootTransform;

    if (IsCalibrating)
        HandleCalibrationScan(result);
    else
        PlaceRoot(result);
}

void AnchorGroupManager::PlaceRoot(const TrackedImageResult& result)
{
    const QString& id = result.ImageName;
    const auto* relative = RelativePoseOf(id);
    if (!relative) {
        OnUnregisteredImageTracked.Raise({id, result.RootTransform, false});
        OnAnchorGroupTracked.Raise({});
        // Clearing resets the tracker and so destroys the node that listeners have just been
        // given. It also must not happen inside the tracker's own `OnImageTracked`, from which
        // this call comes.
        StartRoutine(ClearRootNextFrame());
        return;
    }
    // Also the root picture's own: the tracker's next reset destroys the picture's node, and a calibration that
    // scans on must keep its root.
    if (relative->IsZero())
        Log::Info("[DEBUG_CALIBRATION] ROOT SET '{0}' at its picture, IsCalibrating={1}", id, IsCalibrating);
    SpawnAnchorAsync(result, *relative);
}

// Takes copies, because the coroutine goes on after its wait, when the scan's result may be gone
// and `relativePositions` may have changed.
Async<> AnchorGroupManager::SpawnAnchorAsync(TrackedImageResult scanned, TrackedImageRelativeData relative)
{
    if (!anchorManager)
        co_return Log::Error("ARAnchorManager is not assigned in the inspector!");

    const Ref<Transform> picture = scanned.RootTransform;
    // Undoes the relation made in calibration: with an unrotated, unscaled picture now at (5, 0,
    // 0), a stored (-2, 0, 0) puts the root at (3, 0, 0). It is worked out before the wait, while
    // the picture's node is there.
    const Engine::Pose pose{picture->TransformPoint(relative.RelativePosition),
                            picture->Rotation() * relative.RelativeRotation};
    Log::Info("[DEBUG_CALIBRATION] SPAWN for '{0}': scannedPos={1}, scannedRot={2}, scannedScale={3}, "
              "storedRelativePos={4}, storedRelativeRot={5} => reconstructedWorldPos={6}, reconstructedWorldRot={7}",
              relative.ID, picture->Position(), picture->EulerAngles(), picture->LocalScale(),
              relative.RelativePosition, EulerAnglesOf(relative.RelativeRotation), pose.position,
              EulerAnglesOf(pose.rotation));

    const int clearingsBefore = clearings;
    Ref<Transform> root = co_await anchorManager->TryAddAnchor(pose);
    const bool isAnchor = root;
    Log::Info("[DEBUG_SCANNER] AnchorGroupManager: SpawnAnchorAsync result for {0}: {1}", relative.ID,
              isAnchor ? "Success" : "Failure");
    // If `ClearRoot` ran during the wait, say from 4 to 5 clearings, this root belongs to a scan
    // that is over. Announcing it would bring back a root just after it was cleared.
    if (IsDestroyed() || clearings != clearingsBefore) {
        if (root)
            root->Destroy();
        co_return;
    }

    // Without an anchor, a plain node at the same pose serves as root, and the announcement
    // carries `isAnchor` as false.
    if (!isAnchor) {
        root = GetNode()->CreateChild<Transform>("Transform - Root");
        root->SetPositionAndRotation(pose.position, pose.rotation);
    }
    root->SetLocalScale(RootScale);
    // A reset of the tracker during the wait may have taken the picture's node away.
    if (picture)
        TrackedImageOverlayParent::ShowOn(*root, "Root", *picture);
    spawnedRoots.push_back(root);
    AnnounceRoot({relative.ID, root, isAnchor});
}

void AnchorGroupManager::AnnounceRoot(const TrackedImageResult& root)
{
    rootAnchorData = {root.ImageName, root.RootTransform};
    OnGroupRootSet.Raise();
    if (!IsCalibrating)
        OnAnchorGroupTracked.Raise(root);
}

Routine AnchorGroupManager::ClearRootNextFrame()
{
    co_await NextFrame();
    ClearRoot();
}

void AnchorGroupManager::ClearRoot()
{
    ++clearings;
    // Must be read before the exchange below empties `rootAnchorData`; without a root, no
    // `OnGroupRootUnset` is raised.
    const bool hadRoot = IsRootAnchorSet();
    spawnedRoots.push_back(std::exchange(rootAnchorData, {}).AnchorTransform);
    // The list is emptied before the nodes are destroyed and listeners are called, so these find
    // no old root in the manager.
    for (const auto& root : std::exchange(spawnedRoots, {})) {
        if (root)
            root->Destroy();
    }
    if (hadRoot)
        OnGroupRootUnset.Raise();
    if (imageTracker)
        imageTracker->ResetExperience();
    // The reset has destroyed the nodes these entries refer to.
    trackedImages.clear();
}

void AnchorGroupManager::SetRelativePositions(const RelativePoses& poses)
{
    for (const auto& pose : poses) {
        // The lookup also sees what this loop has added, so of two poses with the same ID in
        // `poses` the first one stays.
        if (!RelativePoseOf(pose.ID))
            relativePositions.push_back(pose);
    }
}

void AnchorGroupManager::ReplaceRelativePositions(RelativePoses poses)
{
    relativePositions = std::move(poses);
    // Otherwise a later confirmation would store a zero pose for that picture, and a discard would
    // remove its new pose.
    unsavedFirstRoot.clear();
}

// The pointer leads into `relativePositions` and holds only until that list changes, so copy the
// pose before any wait.
const TrackedImageRelativeData* AnchorGroupManager::RelativePoseOf(const QString& id) const
{
    const auto found = std::ranges::find(relativePositions, id, &TrackedImageRelativeData::ID);
    return found == relativePositions.end() ? nullptr : &*found;
}

} // namespace Tillora
