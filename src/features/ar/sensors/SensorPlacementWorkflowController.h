#pragma once

#include "features/ar/scan/ARWorkflow.h"
#include "features/ar/sensors/SensorMarkerManager.h"
#include "features/facilities/operations/SensorOverviewPage.h"
#include "records/placement/LocalizationProvider.h"

namespace Tillora {

/// Sensor placement on site: checks that the scanned picture belongs to the section that the user set out to work in,
/// waits for the tracking to settle, and then drives the sensor's marker with the scene's buttons and info panel.
class SensorPlacementWorkflowController : public ARWorkflow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::SensorMarkerManager* markerManager MEMBER markerManager)
    Q_PROPERTY(Engine::Panel* panelSensorOperations MEMBER panelSensorOperations)
    Q_PROPERTY(Tillora::SensorOverviewPage* sensorOverviewPage MEMBER sensorOverviewPage)
    Q_PROPERTY(Tillora::ARButton* moveButton MEMBER moveButton)
    Q_PROPERTY(Tillora::ARButton* deleteButton MEMBER deleteButton)
    Q_PROPERTY(Engine::Panel* sensorInfoPanel MEMBER sensorInfoPanel)
    Q_PROPERTY(QString sensorNameText MEMBER sensorNameText NOTIFY changed)
    Q_PROPERTY(QString sensorStatusText MEMBER sensorStatusText NOTIFY changed)
    /// A position is being written: the buttons wait.
    Q_PROPERTY(bool busy MEMBER busy NOTIFY changed)

public:
    void HandleTrackedImageFromDispatcher(const TrackedImageResult& result) override;
    void HandleFacilityEntry() override;
    void RetryFacilityScan() override;

    void OnPlaceClicked();
    void OnConfirmClicked();
    void OnCancelClicked();
    void OnMoveClicked();
    void OnDeleteClicked();
    void HandleReturnButtonClicked();

    bool IsInsideSection() const { return _isInsideSection; }
    const std::shared_ptr<DeviceData>& SelectedDevice() const { return _selectedDevice; }
    /// The facility of the open project, else the one chosen for the model viewer.
    static std::optional<QString> GetProjectId();

    Ref<SensorMarkerManager> markerManager;
    Ref<Panel> panelSensorOperations;
    Ref<SensorOverviewPage> sensorOverviewPage;
    Ref<ARButton> moveButton;
    Ref<ARButton> deleteButton;
    Ref<Panel> sensorInfoPanel;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The section
    void PrepareFacilityScan();
    void OnImageTracked(const TrackedImageResult& result);
    Async<> AskToSwitchSection(TrackedImageResult result, std::shared_ptr<AnchorsGroup> scanned,
                               std::shared_ptr<AnchorsGroup> desired);
    Async<> OnWrongAnchor();
    void ProcessValidSpaceAnchor(const TrackedImageResult& result, const std::shared_ptr<AnchorsGroup>& group);
    void OnTrackingStabilized(const TrackedImageResult& result) override;
    void OnTrackingReset();

    // In the sheet and the overview page
    void HandleSensorPlacementOperationSelectedInAR();
    void HandleSensorSelectedInAR(const std::shared_ptr<DeviceData>& device);
    void HandleSensorOverviewPageClosed() { _isSensorSelectionInProgress = false; }
    void HandlePopupClosedFromCancellation(Panel* closed);

    // The buttons
    void ListenToMarkers();
    void ListenToButtons();
    Async<> ConfirmDelete();
    void OnMarkerChanged();
    void RefreshInteractionButtons();
    void ShowButtons(bool place, bool confirmAndCancel, bool moveAndDelete) const;
    /// All five buttons and the info panel.
    void HideButtons();

    bool _isInsideSection = false;
    QString _currentSectionName;
    std::optional<TrackedImageResult> _temporaryTrackedImageResult;
    bool _isSensorSelectionInProgress = false;
    std::shared_ptr<DeviceData> _selectedDevice;

    bool busy = false;
    QString sensorNameText;
    QString sensorStatusText;
};

} // namespace Tillora
