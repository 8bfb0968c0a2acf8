#pragma once

#include "features/ar/tracking/ConfigurableImageTracker.h"

namespace Tillora {

/// Places the root of an anchor group from any one of its calibrated pictures, and calibrates further pictures
/// against that root. The root is mirrored in Z, so what lies below it is in the backend's right-handed frame. It is
/// a node of its own, never a picture's, so that it outlasts the tracker's resets until `ClearRoot`.
///
/// The tracker is stopped after each picture: every scan needs a new start.
class AnchorGroupManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ConfigurableImageTracker* imageTracker MEMBER imageTracker)
    Q_PROPERTY(Engine::XrAnchorManager* anchorManager MEMBER anchorManager)
    Q_PROPERTY(bool setImageTrackerIfUninitialized MEMBER SetImageTrackerIfUninitialized)

public:
    using RelativePoses = std::vector<TrackedImageRelativeData>;

    /// Outside calibration: the root has been placed. The result is empty after a picture that is not calibrated.
    TrackedImageResultEvent OnAnchorGroupTracked;
    TrackedImageResultEvent OnUnregisteredImageTracked;
    Event<> OnRelativePositionsCalculated;
    Event<> OnFirstGroupRootCalibrated;
    Event<> OnGroupRootSet;
    Event<> OnGroupRootUnset;
    Event<> OnImageToCalibrateAdded;
    Event<> OnImageToCalibrateIgnored;
    Event<> OnCalibrationCompleted;
    Event<> OnCalibrationDiscarded;
    /// For whoever stores the poses: it hands its write to `Storing`.
    Event<RelativePoses> registerAnchorsAction;
    Event<QString> unregisterAnchorAction;

    // Tracking
    void StartAnchorTracking();
    void StartImageTracking();
    /// Also resets the tracker.
    void ClearRoot();
    bool IsRootAnchorSet() const { return rootAnchorData.AnchorTransform; }
    /// Null while there is none.
    Engine::Transform* Root() const { return rootAnchorData.AnchorTransform; }
    const std::vector<TrackedImageData>& GetTrackedImages() const { return trackedImages; }
    const QString& LastReportedImage() const { return lastReportedImage; }
    void SetupImageLibrary(std::vector<LocalTrackedImage> newTrackedImages, bool IsCalledFromEventCallback);

    // Relative poses
    const RelativePoses& GetRelativePositions() const { return relativePositions; }
    /// Adds those whose pictures have no pose yet.
    void SetRelativePositions(const RelativePoses& poses);
    /// Nothing of the former poses stays, saved or not.
    void ReplaceRelativePositions(RelativePoses poses);
    /// Makes the picture `ID`, or else the first one reported, the section's root, and relates the others to it.
    void CalculateRelativePositions(const QString& ID = {});

    // Calibration
    void StartImageCalibration();
    bool ConfirmCalibration();
    void Storing(Async<bool> write) { storing = std::move(write); }
    /// Whether the poses of the last confirmation were kept: at once, when nobody stores them but this manager.
    Async<bool> Stored() const;
    void DiscardCalibration();
    int GetImageIdToSetCount() const { return int(ImageIDsToSet.size()); }
    /// A confirmation would store something: a root is placed, and there is a new picture or a new section's root.
    bool CanConfirmCalibration() const
    {
        return IsRootAnchorSet() && (!ImageIDsToSet.isEmpty() || !unsavedFirstRoot.isEmpty());
    }
    void SetupSectionRefrence(const QString& name, const QStringList& anchorIDs);
    void ClearSectionRefrence();
    bool GetUseFilteredSection() const { return UseFilteredSection; }
    QString GetSectionName() const { return SectionName; }
    QStringList GetSectionIDs() const { return SectionIDs; }

    // For the standalone screen
    QString GetTrackedImagesText() const;
    QString GetRelativePositionsText() const;
    QString GetUnsetImagesText() const;
    std::vector<LocalTrackedImage> GetUncalibratedImagesSet() const { return SectionImages(false); }
    std::vector<LocalTrackedImage> GetCalibratedImagesSet() const { return SectionImages(true); }
    bool IsReadyForStandaloneMode() const;

    Ref<ConfigurableImageTracker> imageTracker;
    Ref<Engine::XrAnchorManager> anchorManager;
    /// The manager hands its own pictures to the tracker.
    bool SetImageTrackerIfUninitialized = false;
    std::vector<LocalTrackedImage> localTrackedImages;
    bool IsCalibrating = false;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void HandleImageTracked(const TrackedImageResult& result);
    void PlaceRoot(const TrackedImageResult& result);
    Async<> SpawnAnchorAsync(TrackedImageResult scanned, TrackedImageRelativeData relative);
    void AnnounceRoot(const TrackedImageResult& root);
    Routine ClearRootNextFrame();
    void HandleCalibrationScan(const TrackedImageResult& result);
    TrackedImageRelativeData RelateToRoot(const QString& id);
    void ForgetCalibration();

    const TrackedImageRelativeData* RelativePoseOf(const QString& id) const;
    bool IsInSection(const QString& id) const { return !UseFilteredSection || SectionIDs.contains(id); }
    std::vector<LocalTrackedImage> SectionImages(bool calibrated) const;

    std::vector<TrackedImageData> trackedImages;
    QString lastReportedImage;
    RelativePoses relativePositions;
    TrackedImageData rootAnchorData;
    /// All roots made from a relative pose since the last `ClearRoot`; a later scan supersedes the earlier ones.
    std::vector<Ref<Engine::Transform>> spawnedRoots;
    /// Counts the calls of `ClearRoot`, each of which voids a root that is still awaited.
    int clearings = 0;
    bool AreImagesLoaded = false;

    QStringList ImageIDsToSet;
    QMap<QString, Engine::Pose> ImageIDPoseSnapshot;
    std::optional<Async<bool>> storing;
    /// The picture that this calibration has made the root of a new section. Its zero pose is not stored yet.
    QString unsavedFirstRoot;
    bool UseFilteredSection = false;
    QString SectionName;
    QStringList SectionIDs;
};

} // namespace Tillora
