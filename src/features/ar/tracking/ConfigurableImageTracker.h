#pragma once

#include "engine/xr/managers/XrAnchorManager.h"
#include "engine/xr/managers/XrTrackedImageManager.h"
#include "features/ar/tracking/TrackedImage.h"

#include <QSet>

namespace Tillora {

/// Recognises printed pictures, and gives each a root node in the world. A picture is reported once until the next
/// reset, and its root stays where it was first seen.
class ConfigurableImageTracker : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::XrTrackedImageManager* trackedImageManager MEMBER trackedImageManager)
    Q_PROPERTY(Engine::XrAnchorManager* anchorManager MEMBER anchorManager)
    Q_PROPERTY(TrackingMode trackingMode MEMBER trackingMode)
    Q_PROPERTY(LibrarySource librarySource MEMBER librarySource)

public:
    enum class TrackingMode { AnchorBased, TransformBased };
    Q_ENUM(TrackingMode)
    enum class LibrarySource { DynamicCreation, InspectorReference };
    Q_ENUM(LibrarySource)
    enum class TrackingState { NotInitialized, ReadyToScan, Tracking, Limited, Lost };
    Q_ENUM(TrackingState)

    /// After every library build, whatever its outcome.
    Event<> OnSetTrackedImagesCompleted;
    Event<> OnReadyToScan;
    Event<TrackingState> OnTrackingStateChanged;
    TrackedImageResultEvent OnImageTracked;
    Event<> OnTrackingLost;
    Event<> OnTrackerStoped;
    Event<> OnTrackingReset;

    /// Resets a tracker that has been started, and builds the library anew.
    void SetTrackedImages(std::vector<LocalTrackedImage> images);
    void SetTrackedImagesFromTextures(const QMap<QString, QImage>& textures, float defaultSize);
    void StartImageTracking();
    void StopImageTracking();
    /// Destroys all roots, and keeps the library.
    void ResetExperience();

    TrackingState CurrentState() const { return currentState; }
    /// What it reported last; after a start that it refused, the reason.
    const QString& Status() const { return status; }
    bool IsLibraryReady() const { return libraryInitialized; }
    bool IsBuildingLibrary() const { return libraryBuild.IsRunning(); }
    bool HasImages() const { return !availableImages.empty(); }
    int GetImageCount() const { return int(availableImages.size()); }
    int GetRegisteredImageCount() const { return int(_registeredImageNames.size()); }
    bool IsImageRegistered(const QString& name) const { return _registeredImageNames.contains(name); }
    const std::vector<LocalTrackedImage>& GetTrackedImages() const { return availableImages; }
    std::optional<LocalTrackedImage> GetTrackedImageData(const QString& name) const;
    /// Null for an unknown name.
    QImage GetTrackedObjectTexture(const QString& name) const;
    Engine::Transform* GetTrackedObjectTransform(const QString& name) const { return roots.value(name); }
    QString GetDiagnosticInfo() const;

    Ref<Engine::XrTrackedImageManager> trackedImageManager;
    Ref<Engine::XrAnchorManager> anchorManager;
    TrackingMode trackingMode = TrackingMode::AnchorBased;
    LibrarySource librarySource = LibrarySource::DynamicCreation;
    /// For `InspectorReference`.
    Engine::XrImageLibraryPtr referenceImageLibrary;

protected:
    void OnStart() override { UpdateStatus("Set images first, then press 'Track Image' to begin"); }
    void OnDisable() override { StopListening(); }

private:
    void UpdateStatus(const QString& message);
    void SetState(TrackingState state);

    Routine BuildLibrary();
    Routine CompileImages();
    Routine Compile(LocalTrackedImage image);
    void InstallLibrary();
    bool HasManager();

    void StopListening();
    void DropPendingRoots();
    void OnTrackedImagesChanged(const Engine::XrTrackedImagesChanged& changes);
    void HandleTrackedImage(const Engine::XrTrackedImage& image);
    Async<> CreateRoot(QString name, Engine::Pose pose);

    Engine::XrImageLibraryPtr runtimeLibrary;
    bool libraryInitialized = false;
    RoutineHandle libraryBuild;
    TrackingState currentState = TrackingState::NotInitialized;
    QString status;
    std::vector<LocalTrackedImage> availableImages;
    QSet<QString> _registeredImageNames;
    /// A name stays here until the next reset, even when someone else destroys its node.
    QMap<QString, Ref<Engine::Transform>> roots;
    QSet<QString> pendingRoots; ///< Their anchors are awaited.
    /// Counts the stops and resets, each of which voids the sightings that are still being handled.
    int scan = 0;
};

} // namespace Tillora
