#include "features/ar/inspection/FieldInspectionWorkflowController.h"

#include "core/DataManager.h"

namespace Tillora {
namespace {

QString NameOf(const Engine::Transform* node, const char* missing = "NULL")
{
    return node ? node->Name() : QString::fromLatin1(missing);
}

QString Describe(const QVector3D& vector)
{
    return Format("({:.2f}, {:.2f}, {:.2f})", vector.x(), vector.y(), vector.z());
}

} // namespace

void FieldInspectionWorkflowController::ProcessValidSpaceAnchor(const TrackedImageResult& result,
                                                                const std::shared_ptr<AnchorsGroup>& group)
{
    Data().DesiredAnchorGroup = group;
    _currentSectionName = group->Name;
    _isInsideSection = true;
    if (sectorIndicatorUI) {
        sectorIndicatorUI->SetText(_currentSectionName);
        sectorIndicatorUI->SetNodeActive(true);
    }
    HideScanParts();
    if (buttonFlipper)
        buttonFlipper->Flip(false);

    StopSettling();
    _pendingTrackedResult = result;
    _isWaitingForStabilization = true;
    Log::Info("[FieldInspection] Waiting {0}s for tracking to settle on {1} (active: {2}, enabled: {3})",
              TRACKING_STABILIZATION_DELAY, result.ImageName, GetNode()->IsActiveInHierarchy(), IsEnabled());
    settling = StartRoutine(Settle());
}

// Counted in frame time, so it ends in the first frame at or after the delay.
Routine FieldInspectionWorkflowController::Settle()
{
    while (_isWaitingForStabilization && _stabilizationTimer < TRACKING_STABILIZATION_DELAY) {
        co_await NextFrame();
        _stabilizationTimer += Clock::DeltaTime();
    }
    if (!_isWaitingForStabilization)
        co_return;
    const TrackedImageResult result = _pendingTrackedResult;
    Log::Info("[FieldInspection] Tracking stabilized after {0:.2f}s - initializing markers. "
              "_pendingTrackedResult.ImageName={1}, RootTransform={2}, markerManager={3}",
              _stabilizationTimer, result.ImageName, NameOf(result.RootTransform), markerManager ? "set" : "NULL");
    _isWaitingForStabilization = false;
    _stabilizationTimer = 0;
    _pendingTrackedResult = {};
    OnTrackingStabilized(result);
}

void FieldInspectionWorkflowController::StopSettling()
{
    settling.Stop();
    _isWaitingForStabilization = false;
    _stabilizationTimer = 0;
    _pendingTrackedResult = {};
}

void FieldInspectionWorkflowController::OnTrackingStabilized(const TrackedImageResult& result)
{
    const Engine::Transform* root = result.RootTransform;
    Log::Info("[FieldInspection] OnTrackingStabilized — ImageName={0}, RootTransform={1}", result.ImageName,
              NameOf(root));
    if (root) {
        Log::Info("[FieldInspection] Stabilized anchor pose - Pos: {0}, Rot: {1}, Scale: {2}",
                  Describe(root->Position()), Describe(root->EulerAngles()), Describe(root->LocalScale()));
    }
    if (markerManager)
        markerManager->Initialize(result, _currentSectionName);
    if (holoController)
        holoController->SetAnchorRoot(result.RootTransform);
    RefreshInteractionButtons();
}

void FieldInspectionWorkflowController::OnTrackingReset()
{
    Log::Info("[FieldInspection] OnTrackingReset called. _isWaitingForStabilization={0}", _isWaitingForStabilization);
    _isInsideSection = false;
    StopSettling();
    _currentSectionName.clear();
    if (sectorIndicatorUI)
        sectorIndicatorUI->SetNodeActive(false);
    if (markerManager) {
        if (markerManager->CurrentMode() == InspectionMarkerManager::Mode::Placing)
            markerManager->CancelPlacement();
        markerManager->ClearSpawnedMarkers();
    }
    if (holoController)
        holoController->Clear();
    if (buttonFlipper && !buttonFlipper->IsShowingScanButton() && !buttonFlipper->IsFlipping())
        buttonFlipper->Flip(true);
    RefreshInteractionButtons();
}

void FieldInspectionWorkflowController::HandleReturnButtonClicked()
{
    if (taskCreationWorkflow && taskCreationWorkflow->IsWorkflowActive())
        taskCreationWorkflow->CancelWorkflow();
    if (anchorGroupManager)
        anchorGroupManager->ClearRoot();
    if (ScannerDispatcher::Instance)
        ScannerDispatcher::Instance->ResetDispatcher();
    Data().SourceTaskId = 0;
    OnTrackingReset();
}

} // namespace Tillora
