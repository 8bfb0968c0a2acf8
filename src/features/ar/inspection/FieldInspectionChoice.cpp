/*
 * Carries the user's choices between the scanned picture and the start of the section. The picture
 * waits in _temporaryTrackedImageResult until a task is chosen, and then goes to
 * ProcessValidSpaceAnchor with the desired group. _isTaskSelectionInProgress tells a popup that
 * closes because of a choice from one that the user cancelled. Giving up ends in
 * ReturnToNeutralScanState, which also switches the node off.
 */
#include "features/ar/inspection/FieldInspectionWorkflowController.h"

#include "core/DataManager.h"
#include "features/ar/scan/SectionImage.h"

namespace Tillora {

// Outside the worker view, the user chooses the operation and then the inspection task before the section starts.

void FieldInspectionWorkflowController::HandleFieldInspectionOperationSelectedInAR()
{
    // The event comes over the shared bus, so it is ignored unless the AR scene is the current
    // one.
    if (Data().CurrentScene != SceneName::ARScene)
        return;
    Log::Info("[FieldInspection] Field Inspection operation selected in AR — showing task overview");
    // Must be set before the popup is hidden: its closing runs HandlePopupClosedFromCancellation,
    // which would otherwise forget the picture and switch the node off.
    _isTaskSelectionInProgress = true;
    if (popupController)
        popupController->StartHidePopup();
    if (!inspectionTaskOverviewPage)
        return;
    inspectionTaskOverviewPage->SetNodeActive(true);
    inspectionTaskOverviewPage->Setup(FacilityOfImage(_temporaryTrackedImageResult.ImageName));
}

void FieldInspectionWorkflowController::HandleInspectionTaskSelectedInAR(const TaskDetailsData& task)
{
    Log::Info("[FieldInspection] Task selected in AR: {0} ({1})", task.Id, task.Title);
    _isTaskSelectionInProgress = false;
    if (inspectionTaskOverviewPage)
        inspectionTaskOverviewPage->SetNodeActive(false);
    Data().SourceTaskId = task.Id;
    Data().TaskRelatedData.TaskDetails = task;
    // The picture was held while the user was choosing, so its root may be gone by now.
    const auto* root = _temporaryTrackedImageResult.RootTransform.Get();
    Log::Info("[FieldInspection] About to ProcessValidSpaceAnchor — ImageName={0}, RootTransform={1}",
              _temporaryTrackedImageResult.ImageName, root ? root->Name() : QStringLiteral("NULL/DESTROYED"));
    // The section needs its group's name: without a group the choice leads back to the scan.
    if (!Data().DesiredAnchorGroup || !root) {
        Log::Warning("[FieldInspection] No section to inspect for the chosen task");
        return ReturnToNeutralScanState();
    }
    ProcessValidSpaceAnchor(_temporaryTrackedImageResult, Data().DesiredAnchorGroup);
}

void FieldInspectionWorkflowController::HandleCalibrationSelectedInAR()
{
    // Marks the closing popup as a choice, not a cancellation. The next picture from the
    // dispatcher clears the flag.
    _isTaskSelectionInProgress = true;
    if (popupController)
        popupController->StartHidePopup();
    Log::Info("[FieldInspection] Calibration selected — deactivating workflow");
    SetNodeActive(false);
}

void FieldInspectionWorkflowController::HandlePopupClosedFromCancellation()
{
    // An empty name means that no picture is waiting, so there is nothing to give up.
    if (_isTaskSelectionInProgress || _temporaryTrackedImageResult.ImageName.isEmpty())
        return;
    Log::Info("[FieldInspection] Popup cancelled — returning to neutral scan state");
    ReturnToNeutralScanState();
}

void FieldInspectionWorkflowController::HandleInspectionTaskOverviewPageClosed()
{
    Log::Info("[FieldInspection] Task overview page closed — returning to neutral scan state");
    _isTaskSelectionInProgress = false;
    ReturnToNeutralScanState();
}

void FieldInspectionWorkflowController::ReturnToNeutralScanState()
{
    _temporaryTrackedImageResult = {};
    Data().DesiredAnchorGroup = nullptr;
    Data().SourceTaskId = 0;
    if (ScannerDispatcher::Instance)
        ScannerDispatcher::Instance->ResetDispatcher();
    // Comes last, because it leads to OnDisable, which cancels the subscriptions, resets the scan
    // coordinator and stops the settling.
    SetNodeActive(false);
}

// Unlike ReturnToNeutralScanState, leaves the node active and keeps the desired group and the
// source task.
void FieldInspectionWorkflowController::ResetToScanState()
{
    _temporaryTrackedImageResult = {};
    if (anchorGroupManager)
        anchorGroupManager->ClearRoot();
    // SubscribeEvents only appends, so without cancelling first each event would be handled twice.
    UnsubscribeEvents();
    SubscribeEvents();
    if (facilityScanCoordinator)
        facilityScanCoordinator->PrepareForFacilityEntry();
}

} // namespace Tillora
