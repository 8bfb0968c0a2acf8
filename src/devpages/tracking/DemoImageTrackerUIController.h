/*
 * Declares the state behind a small image tracking page: the status text and button flags that QML
 * reads, and the pictures to hand to the tracker.
 */
#pragma once

#include "devpages/tracking/DemoPictures.h"
#include "engine/xr/managers/XrPlaneManager.h"

namespace Tillora {

/// The image tracker's own small demo: hand over pictures, track, reset.
class DemoImageTrackerUIController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ConfigurableImageTracker* imageTracker MEMBER imageTracker)
    Q_PROPERTY(Engine::XrPlaneManager* planeManager MEMBER planeManager)
    Q_PROPERTY(bool autoManagePlanes MEMBER autoManagePlanes)
    Q_PROPERTY(QString statusText MEMBER statusText NOTIFY changed)
    Q_PROPERTY(bool canSetImages MEMBER canSetImages NOTIFY changed)
    Q_PROPERTY(bool canTrack MEMBER canTrack NOTIFY changed)
    Q_PROPERTY(bool resetShown MEMBER resetShown NOTIFY changed)
    Q_PROPERTY(bool scanQRRect MEMBER scanQRRect NOTIFY changed)

public:
    Q_INVOKABLE void SetLocalImages();
    Q_INVOKABLE void Track();
    Q_INVOKABLE void Reset();
    Q_INVOKABLE void ShowPlanes() const { planeManager->SetPlanesVisible(true); }
    Q_INVOKABLE void HidePlanes() const { planeManager->SetPlanesVisible(false); }

    void UpdateStatus(const QString& message);
    void AddLocalImage(const LocalTrackedImage& image);
    void ClearLocalImages();
    int GetLocalImagesCount() const { return int(localTrackedImages.size()); }

    // Has to be set before OnStart, which connects to its events.
    Ref<ConfigurableImageTracker> imageTracker;
    Ref<Engine::XrPlaneManager> planeManager;
    // When false, Track, Reset and a found image leave the planes as they are.
    bool autoManagePlanes = true;

protected:
    void OnStart() override;

private:
    void OnStateChanged(ConfigurableImageTracker::TrackingState state);
    void OnImageTracked(const TrackedImageResult& result);
    void ShowIdle(const QString& status);
    void ShowScanning();
    void ShowLost();
    void SetButtons(bool track, bool reset);
    // Needs a local picture and a tracker without images, so the button goes off once the tracker
    // has some.
    void UpdateSetImagesButton() { Set(canSetImages, !localTrackedImages.empty() && !imageTracker->HasImages()); }

    // Starts with the demo pictures; AddLocalImage appends to them, and ClearLocalImages removes
    // them as well.
    std::vector<LocalTrackedImage> localTrackedImages = DemoPictures::All();
    QString statusText;
    bool canSetImages = false;
    bool canTrack = false;
    bool resetShown = false;
    // True from a successful start of tracking until Reset; finding or losing an image does not
    // change it.
    bool scanQRRect = false;
    // Set when Track is called during a library build, and cleared when the tracker reports that
    // its images are complete.
    bool trackWhenBuilt = false;
};

} // namespace Tillora
