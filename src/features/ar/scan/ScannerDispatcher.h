/*
 * Declares the scene's central scan component, with the parts it steers and the events it raises.
 * Clicks enter through ScanImageButton, pass the calibration check and start a free scan, whose
 * progress is kept in isScanning. Tracked pictures come back through the private handlers and end
 * in ActivateWorkflow, a popup or the facility dashboard. The static members let other code listen
 * or reach the dispatcher without a reference to it.
 */
#pragma once

#include "features/ar/scan/ARWorkflow.h"
#include "features/ar/scan/UnregisteredImageHandler.h"
#include "features/ar/session/ARComponentInitializer.h"

namespace Tillora {

/// The AR scene's scan entry. It owns the scan button, and decides where a recognised picture leads.
class ScannerDispatcher : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::AnchorGroupManager* anchorGroupManager MEMBER anchorGroupManager)
    Q_PROPERTY(Tillora::ARComponentInitializer* arComponentInitializer MEMBER arComponentInitializer)
    Q_PROPERTY(Tillora::ConfigurableImageTracker* imageTracker MEMBER imageTracker)
    Q_PROPERTY(Engine::Panel* scanImageContainer MEMBER ScanImageContainer)
    Q_PROPERTY(Tillora::ARSectorIndicatorUI* sectorIndicatorUI MEMBER sectorIndicatorUI)
    Q_PROPERTY(Tillora::ImageTrackingUIController* imageTrackingUIController MEMBER imageTrackingUIController)
    Q_PROPERTY(Tillora::ARWorkflow* fieldInspectionWorkflowController MEMBER fieldInspectionWorkflowController)
    Q_PROPERTY(Tillora::ARWorkflow* sensorPlacementWorkflowController MEMBER sensorPlacementWorkflowController)
    Q_PROPERTY(Tillora::CalibrationOverlayController* calibrationOverlayController MEMBER calibrationOverlayController)
    Q_PROPERTY(Tillora::UnregisteredImageHandler* unregisteredImageHandler MEMBER unregisteredImageHandler)

public:
    enum class SelectedARWorkflowMode { FieldInspectionWorkflow, SensorPlacementWorkflow };

    // Set in OnWake, so it is not usable before the component has woken.
    static inline Ref<ScannerDispatcher> Instance;
    // Raised at the end of StartScannerAsync, thus for free scans. FacilityScanCoordinator has its
    // own event of the same name for a workflow's scan.
    static inline Event<> OnScannerStarted;
    // Announces an accepted picture before anything is activated; in worker view the dashboard may
    // open instead.
    static inline Event<SelectedARWorkflowMode, TrackedImageResult> OnWorkflowActivating;

    /// The scan button's clicks, which calibration hears too.
    Event<> ScanImageButton;
    // Decides nothing itself. Each listener checks whether the click is meant for it, as
    // OnScanButtonClicked does with calibration.
    Q_INVOKABLE void ClickScanButton() const { ScanImageButton.Raise(); }

    /// A free scan waits for a picture. A workflow's own scan does not count.
    bool IsScanning() const { return isScanning; }
    /// Back to the idle scene: no workflow, no root, and the scan button.
    void ResetDispatcher();
    // Logs an error and does nothing else when the controller for the mode is not assigned.
    void ActivateWorkflow(SelectedARWorkflowMode mode, const TrackedImageResult& result) const;
    /// Sensor placement is reached only from a facility's page.
    static SelectedARWorkflowMode DetermineWorkflowMode(const TrackedImageResult&)
    {
        // The picture is not consulted, so each free scan leads to field inspection.
        return SelectedARWorkflowMode::FieldInspectionWorkflow;
    }

    Ref<AnchorGroupManager> anchorGroupManager;
    Ref<ARComponentInitializer> arComponentInitializer;
    Ref<ConfigurableImageTracker> imageTracker;
    // Holds the scan button; hidden while a free scan runs or a facility entry is under way.
    Ref<Panel> ScanImageContainer;
    Ref<ARSectorIndicatorUI> sectorIndicatorUI;
    Ref<ImageTrackingUIController> imageTrackingUIController;
    // Either workflow may be unassigned; the loops over both skip a null one.
    Ref<ARWorkflow> fieldInspectionWorkflowController;
    Ref<ARWorkflow> sensorPlacementWorkflowController;
    Ref<CalibrationOverlayController> calibrationOverlayController;
    Ref<UnregisteredImageHandler> unregisteredImageHandler;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    // Read at each use rather than stored, since calibration can begin while StartScannerAsync
    // waits.
    bool IsCalibrating() const { return calibrationOverlayController->IsCalibrationActive(); }
    void OnScanButtonClicked();
    Async<> StartScannerAsync();
    void ResumeScan() const;
    void OnScanCancelled();
    void OnAnchorGroupTracked(const TrackedImageResult& result);
    void OnUnregisteredImageTracked(const TrackedImageResult& result);
    static Async<> OpenFacilityDashboard(QString facilityId);
    void EnterFromFacility(ARWorkflow* workflow, const QString& purpose) const;
    void RetryActiveWorkflow() const;
    void DeactivateWorkflows() const;

    // True from the start of a free scan until a picture, registered or not, or a reset ends it.
    bool isScanning = false;
};

} // namespace Tillora
