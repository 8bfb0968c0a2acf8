/*
 * Turns the detections of `trackedImageManager` into a root node per picture and reports it
 * through `OnImageTracked`. A start subscribes to the changes, installs the library and enables
 * the manager; a change then passes through `HandleTrackedImage` to `CreateRoot`, which may wait
 * for an anchor. Stopping keeps the finished roots, while `ResetExperience` destroys them. Both
 * advance `scan`, by which a root still being waited for learns that it is no longer wanted.
 */
#include "features/ar/tracking/ConfigurableImageTracker.h"

namespace Tillora {

using Engine::XrTrackingState;

void ConfigurableImageTracker::StartImageTracking()
{
    if (librarySource == LibrarySource::DynamicCreation) {
        if (!HasImages())
            return UpdateStatus("Error: No images available for dynamic creation. Please set images first.");
        if (!libraryInitialized)
            return UpdateStatus("Error: Library not ready yet. Please wait for image compilation to complete.");
    }
    if (!HasManager())
        return;

    // A start may follow another without a stop between them; the handler must still be called
    // once per change.
    trackedImageManager->OnChanged.AddUnique(this, &ConfigurableImageTracker::OnTrackedImagesChanged);
    trackedImageManager->SetEnabled(false);
    InstallLibrary();
    // For sources other than `DynamicCreation` this is the first check of the library, so the
    // manager stays disabled until it has passed.
    if (!libraryInitialized)
        return SetState(TrackingState::NotInitialized);

    trackedImageManager->SetEnabled(true);
    UpdateStatus("Ready! Please scan for images.");
    SetState(TrackingState::ReadyToScan);
    OnReadyToScan.Raise();
}

void ConfigurableImageTracker::StopImageTracking()
{
    if (trackedImageManager)
        trackedImageManager->SetEnabled(false);
    StopListening();
    OnTrackerStoped.Raise();
}

void ConfigurableImageTracker::ResetExperience()
{
    UpdateStatus("Resetting experience...");
    DropPendingRoots();
    for (const auto& root : std::exchange(roots, {})) {
        if (root)
            root->Destroy();
    }
    // A reset keeps a library that is already built: it counts as ready if it has names and no
    // build is under way.
    libraryInitialized = !_registeredImageNames.isEmpty() && !IsBuildingLibrary();
    if (trackedImageManager)
        trackedImageManager->SetEnabled(false);

    OnTrackingReset.Raise();
    SetState(TrackingState::NotInitialized);
    UpdateStatus("Ready to scan again");
}

void ConfigurableImageTracker::StopListening()
{
    if (trackedImageManager)
        trackedImageManager->OnChanged.RemoveAll(this);
    DropPendingRoots();
}

void ConfigurableImageTracker::DropPendingRoots()
{
    // The new number voids the waits in `CreateRoot`, and clearing the names lets the same
    // pictures be tried again at once.
    ++scan;
    pendingRoots.clear();
}

void ConfigurableImageTracker::OnTrackedImagesChanged(const Engine::XrTrackedImagesChanged& changes)
{
    if (!libraryInitialized)
        return;
    Log::Info("[DEBUG_SCANNER] Detection update: Added={0}, Updated={1}", changes.added.size(), changes.updated.size());
    // A listener may stop the tracker while this loop runs. If A and B were added and A's root is
    // reported without a wait, the stop takes `scan` from 7 to 8, and B is skipped.
    const int thisScan = scan;
    for (const auto* images : {&changes.added, &changes.updated}) {
        for (const auto& image : *images) {
            if (scan == thisScan)
                HandleTrackedImage(image);
        }
    }
}

void ConfigurableImageTracker::HandleTrackedImage(const Engine::XrTrackedImage& image)
{
    const QString& name = image.name;
    Log::Info("[DEBUG_SCANNER] Processing tracked image: {0} (State: {1})", name, NameOf(image.state));
    if (image.node->Name() == Engine::XrTrackedImage::DefaultNodeName)
        image.node->SetName("Trackable - " + name);
    // A picture with a root, or with one on its way, needs nothing more. An entry whose node is
    // null passes here but gets no new root below, so the picture counts as new only after
    // `ResetExperience`.
    if (roots.value(name) || pendingRoots.contains(name))
        return;

    // With limited or no tracking the picture gets no root, and a later update with a better state
    // can still create it.
    if (!GetTrackedImageData(name))
        Log::Warning("[DEBUG_SCANNER] Ignoring image '{}' - not in availableImages list", name);
    else if (image.state == XrTrackingState::Limited)
        SetState(TrackingState::Limited);
    else if (image.state == XrTrackingState::None)
        OnTrackingLost.Raise();
    else if (!roots.contains(name))
        CreateRoot(name, {image.node->Position(), image.node->Rotation()});
}

Async<> ConfigurableImageTracker::CreateRoot(QString name, Engine::Pose pose)
{
    const int thisScan = scan;
    // Noted before the wait, so that updates arriving meanwhile do not ask for a second root.
    pendingRoots.insert(name);
    SetState(TrackingState::Tracking);

    Ref<Engine::Transform> root;
    if (trackingMode == TrackingMode::AnchorBased && anchorManager)
        root = co_await anchorManager->TryAddAnchor(pose);
    // The scan was stopped or reset during the wait. `pendingRoots` is left alone here: it was
    // cleared then, and the name may since have been entered again by a newer scan.
    if (scan != thisScan) {
        if (root)
            root->Destroy();
        co_return;
    }

    const bool isAnchor = root;
    if (isAnchor) {
        root->SetName("Anchor - " + name);
    } else {
        // Serves both when no anchor was asked for and when none was given.
        root = GetNode()->CreateChild<Engine::Transform>("Transform - " + name);
        root->SetPositionAndRotation(pose.position, pose.rotation);
    }
    pendingRoots.remove(name);
    // Entered before the event, since a listener may reset the tracker, which has to find this
    // root to destroy it.
    roots[name] = root;
    OnImageTracked.Raise({name, root, isAnchor});
}

void ConfigurableImageTracker::SetState(TrackingState state)
{
    // The new state is stored before listeners hear of it, and setting the same state again raises
    // nothing.
    if (std::exchange(currentState, state) != state)
        OnTrackingStateChanged.Raise(state);
}

void ConfigurableImageTracker::UpdateStatus(const QString& message)
{
    status = message;
    Log::Info("[Status]: {}", message);
}

} // namespace Tillora
