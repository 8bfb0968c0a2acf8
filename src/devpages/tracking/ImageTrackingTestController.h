/*
 * Holds the state that a test page binds to and the steps it can call. The notifying properties
 * share one signal, so a single emit refreshes texts, flags and canTrack together. Calls come in
 * through the invokable methods, while results arrive in the private tracker handlers, which write
 * the fields.
 */
#pragma once

#include "devpages/tracking/DemoPictures.h"
#include "engine/xr/managers/XrOrigin.h"
#include "engine/xr/managers/XrSession.h"

namespace Tillora {

/// Tries the image tracker step by step with a fixed set of pictures, loading and unloading the AR provider by hand.
class ImageTrackingTestController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::XrSession* arSession MEMBER arSession)
    Q_PROPERTY(Engine::XrOrigin* xrOrigin MEMBER xrOrigin)
    Q_PROPERTY(Tillora::ConfigurableImageTracker* imageTracker MEMBER imageTracker)
    Q_PROPERTY(QString statusText MEMBER statusText NOTIFY changed)
    Q_PROPERTY(QString detailText MEMBER detailText NOTIFY changed)
    Q_PROPERTY(QColor statusIndicator MEMBER statusIndicator NOTIFY changed)
    Q_PROPERTY(bool arReady MEMBER arReady NOTIFY changed)
    Q_PROPERTY(bool isTracking MEMBER isTracking NOTIFY changed)
    Q_PROPERTY(int trackedCount MEMBER trackedCount NOTIFY changed)
    Q_PROPERTY(bool canTrack READ CanTrack NOTIFY changed)

public:
    Q_INVOKABLE void LoadAR();
    Q_INVOKABLE void UnloadAR();
    Q_INVOKABLE void ToggleTracking();
    Q_INVOKABLE void Reset();
    // Worked out on each read, so code that changes arReady or the library has to emit changed.
    // The tracker isn't asked until arReady is true.
    bool CanTrack() const { return arReady && imageTracker->IsLibraryReady(); }

    Ref<Engine::XrSession> arSession;
    Ref<Engine::XrOrigin> xrOrigin;
    Ref<ConfigurableImageTracker> imageTracker;
    // A copy, so changes here leave the shared demo list alone. It is read when StartSession
    // reaches its last step.
    std::vector<LocalTrackedImage> trackingImages = DemoPictures::All();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine StartSession();
    void LoadStaticImages();
    void OnLibraryCompleted();
    void StartTracking();
    void StopTracking();
    void OnStateChanged(ConfigurableImageTracker::TrackingState state);
    void OnImageTracked(const TrackedImageResult& result);
    /// Without a `detail`, the former one stays.
    void SetStatus(const QString& status, const QColor& color, const QString& detail = {});

    // Lets UnloadAR end a StartSession that is waiting between two steps.
    RoutineHandle loading;
    QString statusText;
    QString detailText;
    QColor statusIndicator;
    bool arReady = false;
    bool isTracking = false;
    int trackedCount = 0;
};

} // namespace Tillora
