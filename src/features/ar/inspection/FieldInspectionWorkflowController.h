#pragma once

#include "features/ar/hologram/ARHolographicModelController.h"
#include "features/ar/inspection/finding/InspectionTaskCreationWorkflow.h"
#include "features/ar/inspection/markers/InspectionMarkerManager.h"
#include "features/ar/scan/ScannerDispatcher.h"
#include "features/facilities/operations/InspectionTaskOverviewPage.h"

namespace Tillora {

/// Runs a field inspection: it decides whether a recognised picture may start one, lets the user choose the
/// inspection task, waits for the tracking to settle, and then hands the section's root to the markers and the
/// hologram. Inside the section it drives the marker buttons and hands markers to the finding workflow.
class FieldInspectionWorkflowController : public ARWorkflow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enableHolographicToggle MEMBER enableHolographicToggle)
    Q_PROPERTY(Tillora::ARButton* holoToggleButton MEMBER holoToggleButton)
    Q_PROPERTY(Engine::Panel* holoToggleContainer MEMBER holoToggleContainer)
    Q_PROPERTY(Tillora::ARHolographicModelController* holoController MEMBER holoController)
    Q_PROPERTY(Tillora::InspectionMarkerManager* markerManager MEMBER markerManager)
    Q_PROPERTY(Tillora::InspectionTaskCreationWorkflow* taskCreationWorkflow MEMBER taskCreationWorkflow)
    Q_PROPERTY(Engine::Panel* panelFieldInspectionOperations MEMBER panelFieldInspectionOperations)
    Q_PROPERTY(Tillora::InspectionTaskOverviewPage* inspectionTaskOverviewPage MEMBER inspectionTaskOverviewPage)

public:
    void HandleTrackedImageFromDispatcher(const TrackedImageResult& result) override;
    void HandleFacilityEntry() override;
    void RetryFacilityScan() override { ResetToScanState(); }

    /// A recognised picture, from a scan of this workflow's own or after the operation was chosen.
    void OnImageTracked(const TrackedImageResult& result);
    /// Leaves the section.
    void OnTrackingReset();

    bool IsInsideSection() const { return _isInsideSection; }
    const QString& CurrentSectionName() const { return _currentSectionName; }

    bool enableHolographicToggle = false;
    Ref<ARButton> holoToggleButton;
    Ref<Panel> holoToggleContainer;
    Ref<ARHolographicModelController> holoController;
    Ref<InspectionMarkerManager> markerManager;
    Ref<InspectionTaskCreationWorkflow> taskCreationWorkflow;
    Ref<Panel> panelFieldInspectionOperations;
    Ref<InspectionTaskOverviewPage> inspectionTaskOverviewPage;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeEvents();
    void UnsubscribeEvents();

    // FieldInspectionSection.cpp
    Async<> ExplainWrongAnchor(QString anchorId, QString schema);
    void OnWrongAnchorRetry();
    Async<> AskToSwitchSection(TrackedImageResult result, QString scannedName, QString desiredName);
    void OnDifferentSectionConfirmed(bool confirmed, const TrackedImageResult& pending);
    void ProcessValidSpaceAnchor(const TrackedImageResult& result, const std::shared_ptr<AnchorsGroup>& group);
    void OnTrackingStabilized(const TrackedImageResult& result) override;
    void HideScanParts() const;
    void HandleReturnButtonClicked();
    void LeaveOrganization();

    // FieldInspectionChoice.cpp
    void HandleFieldInspectionOperationSelectedInAR();
    void HandleInspectionTaskSelectedInAR(const TaskDetailsData& task);
    void HandleCalibrationSelectedInAR();
    void HandlePopupClosedFromCancellation();
    void HandleInspectionTaskOverviewPageClosed();
    void ReturnToNeutralScanState();
    void ResetToScanState();

    // FieldInspectionButtons.cpp
    void RefreshInteractionButtons() const;
    void OnPlaceClicked();
    void OnConfirmClicked();
    Async<> ConfirmMove();
    void OnCancelClicked();
    void OnHoloToggleClicked() const;
    void HandlePlacementConfirm();
    void OnInternalMarkerPlaced();
    void OnInternalMarkerSelected(InspectionMarkerInteractable* marker);
    void HandleWorkflowFinished();
    /// The panel shows what failed.
    void HandleWorkflowFailed() { HandleWorkflowFinished(); }
    void HandleRepositionInCreateMode();
    void HandleRepositionInEditMode();
    void PauseMarkerInput() const;
    void ResumeMarkerInput() const;

    bool _isInsideSection = false;
    QString _currentSectionName;
    TrackedImageResult _temporaryTrackedImageResult;
    bool _isTaskSelectionInProgress = false;
    /// The marker of the finding that the panel shows.
    Ref<InspectionMarkerInteractable> findingMarker;
    std::vector<Engine::Subscription> subscriptions;
};

} // namespace Tillora
