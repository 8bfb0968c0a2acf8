/*
 * Takes the inspection into a section and out of it again. ProcessValidSpaceAnchor records the
 * section and starts the wait for steady tracking; OnTrackingStabilized then hands the picture to
 * the markers and the hologram. OnTrackingReset takes this down, also when the wait is still
 * running. The return button and a change of organization go through it too, after cancelling an
 * active task workflow.
 */
#include "features/ar/inspection/FieldInspectionWorkflowController.h"

#include "core/DataManager.h"
#include "features/ar/scan/SectionImage.h"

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
    // The group must not be null, as its name is read at once. HandleInspectionTaskSelectedInAR
    // and OnDifferentSectionConfirmed check this before they call.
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

    Log::Info("[FieldInspection] Waiting {0}s for tracking to settle on {1} (active: {2}, enabled: {3})",
              TRACKING_STABILIZATION_DELAY, result.ImageName, GetNode()->IsActiveInHierarchy(), IsEnabled());
    // The markers and the hologram are left to OnTrackingStabilized, so that they are set up on
    // the settled pose and not on the first one.
    StartSettling(result);
}

void FieldInspectionWorkflowController::OnTrackingStabilized(const TrackedImageResult& result)
{
    Log::Info("[FieldInspection] Tracking stabilized after {0:.2f}s - initializing markers. "
              "_pendingTrackedResult.ImageName={1}, RootTransform={2}, markerManager={3}",
              SettledAfter(), result.ImageName, NameOf(result.RootTransform), markerManager ? "set" : "NULL");
    const Engine::Transform* root = result.RootTransform;
    Log::Info("[FieldInspection] OnTrackingStabilized — ImageName={0}, RootTransform={1}", result.ImageName,
              NameOf(root));
    if (root) {
        Log::Info("[FieldInspection] Stabilized anchor pose - Pos: {0}, Rot: {1}, Scale: {2}",
                  Describe(root->Position()), Describe(root->EulerAngles()), Describe(root->LocalScale()));
    }
    if (markerManager)
        markerManager->Initialize(result, _currentSectionName);
    if (holoController) {
        // Both are set on each entry, since OnTrackingReset clears the hologram controller and
        // with it the root.
        holoController->SetFacility(FacilityOfImage(result.ImageName));
        holoController->SetAnchorRoot(result.RootTransform);
    }
    RefreshInteractionButtons();
}

void FieldInspectionWorkflowController::OnTrackingReset()
{
    Log::Info("[FieldInspection] OnTrackingReset called. _isWaitingForStabilization={0}", IsWaitingForStabilization());
    // Cleared first, so that a refresh set off by the steps below, such as by an event of the
    // marker manager, already hides the buttons.
    _isInsideSection = false;
    // Otherwise a wait begun for this picture could still end and set up markers for a section
    // that was left.
    StopSettling();
    _currentSectionName.clear();
    if (sectorIndicatorUI)
        sectorIndicatorUI->SetNodeActive(false);
    if (markerManager) {
        if (markerManager->CurrentMode() == InspectionMarkerManager::Mode::Placing)
            markerManager->CancelPlacement();
        markerManager->ClearSpawnedMarkers();
    }
    // Clear, not Hide: it also drops a model load under way, which would otherwise show up after
    // the section was left.
    if (holoController)
        holoController->Clear();
    // Also while it still turns towards the return button, which would otherwise stay with nobody listening to it.
    if (buttonFlipper && !buttonFlipper->IsShowingScanButton())
        buttonFlipper->ForceShowScanButton();
    RefreshInteractionButtons();
}

// Leaves the section but keeps the node active and the desired group set, so that scanning can go
// on.
void FieldInspectionWorkflowController::HandleReturnButtonClicked()
{
    // Cancelled while the subscriptions still stand, so that HandleWorkflowFinished can resume the
    // marker input.
    if (taskCreationWorkflow && taskCreationWorkflow->IsWorkflowActive())
        taskCreationWorkflow->CancelWorkflow();
    if (anchorGroupManager)
        anchorGroupManager->ClearRoot();
    if (ScannerDispatcher::Instance)
        ScannerDispatcher::Instance->ResetDispatcher();
    Data().SourceTaskId = 0;
    OnTrackingReset();
}

/// The section, its findings and the task belong to the organization before, whose edits the backend would now
/// take as the new one's.
void FieldInspectionWorkflowController::LeaveOrganization()
{
    Log::Info("[FieldInspection] The organization changed: leaving the inspection");
    // The order matters: this needs the live subscriptions, which the next call ends by switching
    // the node off. That call also drops what the return button leaves in place, the waiting
    // picture and the desired group.
    HandleReturnButtonClicked();
    ReturnToNeutralScanState();
}

} // namespace Tillora
