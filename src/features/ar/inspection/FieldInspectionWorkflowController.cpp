/*
 * Connects the inspection to its parts and decides what a tracked picture leads to. OnWake finds
 * or creates the parts, OnEnable subscribes to them and OnDisable cancels that. A picture from the
 * dispatcher first brings up the operations popup outside the worker view; otherwise it goes to
 * OnImageTracked, as do those from the anchor group manager, to be sorted by the kind of anchor it
 * shows. The dialogs are coroutines that can outlast the controller's active time, so they check
 * its state before acting on the answer.
 */
#include "features/ar/inspection/FieldInspectionWorkflowController.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/ar/scan/SectionImage.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void FieldInspectionWorkflowController::OnWake()
{
    if (sectorIndicatorUI)
        sectorIndicatorUI->SetNodeActive(false);
    // A manager that was set wins, then one among the children, and failing both a new one is
    // added. The task workflow below gets no such replacement and may stay null.
    if (!markerManager)
        markerManager = GetComponentInChildren<InspectionMarkerManager>();
    if (!markerManager)
        markerManager = GetNode()->AddComponent<InspectionMarkerManager>();
    if (!taskCreationWorkflow)
        taskCreationWorkflow = GetComponentInChildren<InspectionTaskCreationWorkflow>();
    // Must follow the search above, as the workflow is given the manager found there.
    if (taskCreationWorkflow)
        taskCreationWorkflow->Initialize(markerManager);
    // No section has been entered yet. RefreshInteractionButtons shows the buttons once one has.
    for (ARButton* button : {placeButton.Get(), confirmButton.Get(), cancelButton.Get()}) {
        if (button)
            button->SetShown(false);
    }
    if (holoToggleContainer)
        holoToggleContainer->SetActive(false);
    else if (holoToggleButton)
        holoToggleButton->SetShown(false);
}

void FieldInspectionWorkflowController::OnEnable()
{
    Log::Info("[FieldInspection] Enabled");
    SubscribeEvents();
    // This listener and the next are kept out of SubscribeEvents, which runs again on a retry
    // while the controller stays enabled and would add them a second time.
    if (returnButton)
        Listen(returnButton->OnClick, &FieldInspectionWorkflowController::HandleReturnButtonClicked);
    Listen(Bus().OrganizationEvents.OnCurrentOrganizationChanged,
           &FieldInspectionWorkflowController::LeaveOrganization);
}

void FieldInspectionWorkflowController::OnDisable()
{
    Log::Info("[FieldInspection] Disabled. _isWaitingForStabilization={0}", IsWaitingForStabilization());
    UnsubscribeEvents();
    if (facilityScanCoordinator)
        facilityScanCoordinator->Reset();
    // Without this, a wait for steady tracking could end after the controller was disabled and
    // still set up the markers.
    StopSettling();
}

// Only appends, so a caller that renews the subscriptions must run UnsubscribeEvents first. Parts
// that are null at this moment are skipped, and are heard only after the next renewal if they are
// set later.
void FieldInspectionWorkflowController::SubscribeEvents()
{
    using Self = FieldInspectionWorkflowController;
    auto& on = subscriptions;
    if (anchorGroupManager)
        on.push_back(anchorGroupManager->OnAnchorGroupTracked.Add(this, &Self::OnImageTracked));
    if (imageTracker)
        on.push_back(imageTracker->OnTrackingReset.Add(this, &Self::OnTrackingReset));
    if (markerManager) {
        on.push_back(markerManager->OnMarkerPlaced.Add(this, &Self::OnInternalMarkerPlaced));
        on.push_back(markerManager->OnMarkerSelected.Add(this, &Self::OnInternalMarkerSelected));
        // These events change nothing but which buttons apply, so they go straight to the refresh.
        for (auto* event : {&markerManager->OnMarkerDeselected, &markerManager->OnPlacementModeStarted,
                            &markerManager->OnPlacementModeEnded})
            on.push_back(event->Add(this, &Self::RefreshInteractionButtons));
    }
    // The hologram button is not in this table because its handler is const, which makes it a
    // different pointer type.
    const std::pair<Ref<ARButton>, void (Self::*)()> buttons[] = {
        {placeButton, &Self::OnPlaceClicked},
        {confirmButton, &Self::OnConfirmClicked},
        {cancelButton, &Self::OnCancelClicked},
    };
    for (const auto& [button, handler] : buttons) {
        if (button)
            on.push_back(button->OnClick.Add(this, handler));
    }
    if (holoToggleButton)
        on.push_back(holoToggleButton->OnClick.Add(this, &Self::OnHoloToggleClicked));
    on.push_back(Bus().OrganizationEvents.OnFieldInspectionOperationSelected.Add(
        this, &Self::HandleFieldInspectionOperationSelectedInAR));
    on.push_back(Bus().AREvents.InspectionTaskSelectedInAR.Add(this, &Self::HandleInspectionTaskSelectedInAR));
    on.push_back(Bus().AREvents.UserJoinedARForCalibration.Add(this, &Self::HandleCalibrationSelectedInAR));
    if (popupController)
        on.push_back(popupController->OnPopupClosed.Add(this, &Self::HandlePopupClosedFromCancellation));
    if (inspectionTaskOverviewPage)
        on.push_back(inspectionTaskOverviewPage->OnPageClosed.Add(this, &Self::HandleInspectionTaskOverviewPageClosed));
    if (taskCreationWorkflow) {
        on.push_back(taskCreationWorkflow->OnWorkflowCompleted.Add(this, &Self::HandleWorkflowFinished));
        on.push_back(taskCreationWorkflow->OnWorkflowCancelled.Add(this, &Self::HandleWorkflowFinished));
        on.push_back(taskCreationWorkflow->OnWorkflowFailed.Add(this, &Self::HandleWorkflowFailed));
        on.push_back(taskCreationWorkflow->OnRepositionInCreateMode.Add(this, &Self::HandleRepositionInCreateMode));
        on.push_back(taskCreationWorkflow->OnRepositionInEditMode.Add(this, &Self::HandleRepositionInEditMode));
    }
}

void FieldInspectionWorkflowController::UnsubscribeEvents()
{
    // The exchange empties the member before the loop starts, so a second call finds nothing to
    // cancel, and the old list lives until the loop ends.
    for (const auto& subscription : std::exchange(subscriptions, {}))
        subscription.Cancel();
}

// The picture

void FieldInspectionWorkflowController::HandleTrackedImageFromDispatcher(const TrackedImageResult& result)
{
    Log::Info("[FieldInspection] HandleTrackedImageFromDispatcher: {}", result.ImageName);
    // The worker view offers no choice of operation, and without the popup or its panel there is
    // nothing to choose with, so the picture is handled at once.
    if (Data().IsWorkerViewMode || !popupController || !panelFieldInspectionOperations)
        return OnImageTracked(result);

    // Held until HandleInspectionTaskSelectedInAR uses it or the choice is given up.
    _temporaryTrackedImageResult = result;
    // A choice made for an earlier picture, such as calibration, no longer holds.
    _isTaskSelectionInProgress = false;
    // The group is looked up before the choice, because the section is later started with the
    // desired group and not with the picture's name.
    if (const auto anchor = Data().GetAnchorDataFromAnchorId(result.ImageName)) {
        if (const auto group = Data().GetAnchorsGroupFromAnchorData(anchor))
            Data().DesiredAnchorGroup = group;
    }
    popupController->StartShowPopup(panelFieldInspectionOperations);
    Log::Info("[FieldInspection] Showing operations popup for advanced view");
}

void FieldInspectionWorkflowController::HandleFacilityEntry()
{
    if (facilityScanCoordinator)
        facilityScanCoordinator->PrepareForFacilityEntry();
}

void FieldInspectionWorkflowController::OnImageTracked(const TrackedImageResult& result)
{
    // An unknown picture changes nothing, and only a section picture enters at once. The other two
    // kinds open a dialog and return without waiting for its answer.
    const auto image = ClassifySectionImage(result);
    switch (image.kind) {
    case SectionImage::Kind::Unknown:
        return;
    case SectionImage::Kind::Equipment:
        Log::Warning("[FieldInspection] Tracked equipment anchor '{0}' (schema: '{1}') — not valid for inspection",
                     result.ImageName, image.schema);
        HideScanParts();
        ExplainWrongAnchor(result.ImageName, image.schema);
        return;
    case SectionImage::Kind::Section:
        return ProcessValidSpaceAnchor(result, image.scanned);
    case SectionImage::Kind::OtherSection:
        Log::Info("[FieldInspection] Tracked image from different space group '{0}' (expected '{1}')",
                  image.scanned->Name, image.desired->Name);
        AskToSwitchSection(result, image.scanned->Name, image.desired->Name);
        return;
    }
}

void FieldInspectionWorkflowController::HideScanParts() const
{
    if (imageTrackingUIController)
        imageTrackingUIController->HideScanParts();
}

// The strings are taken by value because the coroutine goes on after OnImageTracked has returned
// and the tracked result it was given may be gone.
Async<> FieldInspectionWorkflowController::ExplainWrongAnchor(QString anchorId, QString schema)
{
    co_await Acknowledge("Wrong Anchor",
                         "This image belongs to equipment, not a space. Please scan a space anchor to start the "
                         "inspection.",
                         "Retry");
    // The answer can come after the inspection was left. IsDestroyed is asked first, so that the
    // state of a destroyed component is not queried.
    if (IsDestroyed() || !IsActiveAndEnabled())
        co_return;
    Log::Info("[FieldInspection] Retrying after the equipment anchor '{0}' ({1})", anchorId, schema);
    OnWrongAnchorRetry();
}

// Like ResetToScanState, but leaves the waiting picture alone.
void FieldInspectionWorkflowController::OnWrongAnchorRetry()
{
    if (anchorGroupManager)
        anchorGroupManager->ClearRoot();
    // Cancelling first keeps each handler registered once.
    UnsubscribeEvents();
    SubscribeEvents();
    if (facilityScanCoordinator)
        facilityScanCoordinator->PrepareForFacilityEntry();
}

// The result is copied for the same reason as the strings in ExplainWrongAnchor: it is needed
// after the user's answer.
Async<> FieldInspectionWorkflowController::AskToSwitchSection(TrackedImageResult result, QString scannedName,
                                                              QString desiredName)
{
    const bool confirmed = co_await Confirm(
        "Different section tracked",
        Format(R"(You scanned "{0}" but you are set to inspect "{1}". Do you want to switch to the new section?)",
               scannedName, desiredName),
        "Switch", "Cancel");
    if (!IsDestroyed() && IsActiveAndEnabled())
        OnDifferentSectionConfirmed(confirmed, result);
}

void FieldInspectionWorkflowController::OnDifferentSectionConfirmed(bool confirmed, const TrackedImageResult& pending)
{
    // Declining leaves the present section, its markers and the desired group untouched.
    if (!confirmed || pending.ImageName.isEmpty())
        return Log::Info("[FieldInspection] User chose to stay in current section");
    // The dialog carried only names, so the group is looked up again from the picture. If it is
    // not found, the present section stays.
    const auto anchor = Data().GetAnchorDataFromAnchorId(pending.ImageName);
    const auto group = anchor ? Data().GetAnchorsGroupFromAnchorData(anchor) : nullptr;
    if (!group)
        return;
    Data().DesiredAnchorGroup = group;
    Log::Info("[FieldInspection] Switched to new section: {}", group->Name);
    // The old section must be taken down before the new one is entered: run afterwards, the reset
    // would clear the new section's name and flag and stop its settling. It does not touch the
    // desired group set above.
    OnTrackingReset();
    ProcessValidSpaceAnchor(pending, group);
}

} // namespace Tillora
