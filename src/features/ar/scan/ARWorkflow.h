#pragma once

#include "features/ar/scan/ARButton.h"
#include "features/ar/scan/FacilityScanCoordinator.h"
#include "features/ar/tracking/AnchorGroupManager.h"
#include "toolkit/animation/ButtonFlipper.h"
#include "toolkit/sheets/PopupController.h"

namespace Tillora {

/// A kind of field work that the scan entry can hand over to. It is at work while its node is active: the scan entry
/// activates the node before each of the first two calls, and deactivates it on a reset.
///
/// Both kinds work in one section at a time, with the same parts of the scene, and wait the same time for the
/// tracking of a section's picture to settle before they build on its root.
class ARWorkflow : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Tillora::ConfigurableImageTracker* imageTracker MEMBER imageTracker)
    Q_PROPERTY(Tillora::AnchorGroupManager* anchorGroupManager MEMBER anchorGroupManager)
    Q_PROPERTY(Tillora::ImageTrackingUIController* imageTrackingUIController MEMBER imageTrackingUIController)
    Q_PROPERTY(Tillora::ARSectorIndicatorUI* sectorIndicatorUI MEMBER sectorIndicatorUI)
    Q_PROPERTY(Tillora::ARButton* returnButton MEMBER returnButton)
    Q_PROPERTY(Tillora::ButtonFlipper* buttonFlipper MEMBER buttonFlipper)
    Q_PROPERTY(Tillora::ARButton* placeButton MEMBER placeButton)
    Q_PROPERTY(Tillora::ARButton* confirmButton MEMBER confirmButton)
    Q_PROPERTY(Tillora::ARButton* cancelButton MEMBER cancelButton)
    Q_PROPERTY(Tillora::FacilityScanCoordinator* facilityScanCoordinator MEMBER facilityScanCoordinator)
    Q_PROPERTY(Tillora::PopupController* popupController MEMBER popupController)

public:
    static constexpr double TRACKING_STABILIZATION_DELAY = 0.5;

    /// A free scan has found a calibrated picture.
    virtual void HandleTrackedImageFromDispatcher(const TrackedImageResult& result) = 0;
    /// The user has come from a facility's page to do this work.
    virtual void HandleFacilityEntry() = 0;
    /// The user wants to scan again, after an uncalibrated picture of another section.
    virtual void RetryFacilityScan() = 0;

    bool IsWaitingForStabilization() const { return _isWaitingForStabilization; }

    Ref<ConfigurableImageTracker> imageTracker;
    Ref<AnchorGroupManager> anchorGroupManager;
    Ref<ImageTrackingUIController> imageTrackingUIController;
    Ref<ARSectorIndicatorUI> sectorIndicatorUI;
    Ref<ARButton> returnButton;
    Ref<ButtonFlipper> buttonFlipper;
    Ref<ARButton> placeButton;
    Ref<ARButton> confirmButton;
    Ref<ARButton> cancelButton;
    Ref<FacilityScanCoordinator> facilityScanCoordinator;
    Ref<PopupController> popupController;

protected:
    /// Waits for the tracking of `result` to settle, then calls `OnTrackingStabilized` with it. The wait is counted in
    /// frame time, so it ends in the first frame at or after the delay. A new wait replaces one under way.
    void StartSettling(const TrackedImageResult& result);
    void StopSettling();
    virtual void OnTrackingStabilized(const TrackedImageResult& result) = 0;
    /// The frame time that the last wait took.
    double SettledAfter() const { return settledAfter; }

private:
    Routine Settle();

    bool _isWaitingForStabilization = false;
    double _stabilizationTimer = 0;
    double settledAfter = 0;
    TrackedImageResult _pendingTrackedResult;
    RoutineHandle settling;
};

} // namespace Tillora
