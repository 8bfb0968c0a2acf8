/*
 * Declares the component that holds back a facility's scan until data and AR system are both
 * there, then sets up the scan UI and the trackers. PrepareForFacilityEntry opens the wait and
 * Reset ends it.
 */
#pragma once

#include "features/ar/scan/ImageTrackingUIController.h"
#include "features/ar/session/ARComponentInitializer.h"

namespace Tillora {

/// Starts a workflow's scan for the desired section, once both the AR system and the facility's data are ready.
class FacilityScanCoordinator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ConfigurableImageTracker* imageTracker MEMBER imageTracker)
    Q_PROPERTY(Tillora::ImageTrackingUIController* imageTrackingUIController MEMBER imageTrackingUIController)
    Q_PROPERTY(Tillora::AnchorGroupManager* anchorGroupManager MEMBER anchorGroupManager)
    Q_PROPERTY(Tillora::ARComponentInitializer* arComponentInitializer MEMBER arComponentInitializer)

public:
    // Raised last in a successful TryStartScanner, when the tracker is enabled and the UI is set.
    Event<> OnScannerStarted;

    void PrepareForFacilityEntry();
    void TryStartScanner();
    void Reset();

    Ref<ConfigurableImageTracker> imageTracker;
    Ref<ImageTrackingUIController> imageTrackingUIController;
    Ref<AnchorGroupManager> anchorGroupManager;
    Ref<ARComponentInitializer> arComponentInitializer;

protected:
    void OnDisable() override { Reset(); }

private:
    void ShowWhatToScan() const;

    // Set by PrepareForFacilityEntry and cleared by Reset; while false, a ready AR system starts
    // nothing.
    bool isFacilityDataReady = false;
};

} // namespace Tillora
