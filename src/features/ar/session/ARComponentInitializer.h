#pragma once

#include "features/ar/tracking/AnchorGroupManager.h"

namespace Tillora {

/// Turns a running session into a usable AR system: it gives the tracker the organization's pictures, and the group
/// manager their poses. It does so again whenever either has changed, when a scan starts while a picture is lacking
/// whose download failed, and when a picture comes late for a scan.
class ARComponentInitializer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::AnchorGroupManager* anchorGroupManager MEMBER anchorGroupManager)
    Q_PROPERTY(Tillora::ConfigurableImageTracker* imageTracker MEMBER imageTracker)

public:
    /// Raised once for each initializer, after its first set-up.
    static inline Event<> OnARSystemReady;

    bool IsARSystemReady() const { return isARSystemReady; }
    /// A set-up or a rebuild is under way.
    bool IsInitializing() const { return isInitializing; }
    /// Ends after 20 s at the latest: read `IsARSystemReady` afterwards.
    Async<> WaitForARReady();
    void TryReinitializeForOrganizationChange() { ReinitializeAfterOrganizationChange(); }
    /// As a scan starts: names the pictures that are still on their way, fetches those whose download failed once
    /// more, and rebuilds the library with those that came.
    Async<> FetchFailedPicturesAgain();
    /// As a scan starts: names the pictures that are still on their way, and joins those that came late.
    void PrepareForAScan();
    /// Rebuilds the library when pictures have come that it lacks, once a set-up under way has ended.
    void JoinLatePictures();

    Ref<AnchorGroupManager> anchorGroupManager;
    Ref<ConfigurableImageTracker> imageTracker;

protected:
    void OnEnable() override;

private:
    Async<> HandleARSystemReady();
    Async<> ReinitializeAfterOrganizationChange();
    Async<> InitializeARComponents();
    Async<> SetupImageTrackerAsync();
    Async<> RebuildWithLatePictures();
    /// A picture that came while the library was being built, for a scan that was waiting.
    void JoinWhatCameMeanwhile();
    /// The library and the poses, from the pictures that have come.
    Async<> BuildFromResults();
    Async<> WaitForDownloads();
    Async<> BuildLibrary(std::vector<LocalTrackedImage> images);

    bool isARSystemReady = false;
    bool isInitializing = false;
    bool joinWhenBuilt = false;
};

} // namespace Tillora
