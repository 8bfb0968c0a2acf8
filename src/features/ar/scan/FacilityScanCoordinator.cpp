/*
 * Starts a facility's scan once two conditions meet: its data is in, and the AR system is ready.
 * PrepareForFacilityEntry records the first and the static ready event reports the second; both
 * lead to TryStartScanner, which checks the pair again. Reset withdraws the data flag and the
 * subscription, and it also runs on disable.
 */
#include "features/ar/scan/FacilityScanCoordinator.h"

#include "core/DataManager.h"

namespace Tillora {

void FacilityScanCoordinator::PrepareForFacilityEntry()
{
    isFacilityDataReady = true;
    // Subscribed before the check below, so a system that is not ready yet still gets its start
    // later. The handler stays subscribed until Reset.
    ARComponentInitializer::OnARSystemReady.AddUnique(this, &FacilityScanCoordinator::TryStartScanner);
    if (arComponentInitializer->IsARSystemReady())
        TryStartScanner();
}

void FacilityScanCoordinator::TryStartScanner()
{
    if (!arComponentInitializer->IsARSystemReady() || !isFacilityDataReady) {
        return Log::Info("[FacilityScanCoordinator] Waiting. AR Ready: {0}, Facility Ready: {1}",
                         arComponentInitializer->IsARSystemReady(), isFacilityDataReady);
    }
    Log::Info("[FacilityScanCoordinator] Both AR System and Facility Data ready. Starting scanner.");
    ShowWhatToScan();
    imageTracker->SetEnabled(true);
    anchorGroupManager->StartAnchorTracking();
    arComponentInitializer->PrepareForAScan();
    OnScannerStarted.Raise();
}

void FacilityScanCoordinator::ShowWhatToScan() const
{
    imageTrackingUIController->DisableButtonAndStatusUI();
    imageTrackingUIController->EnableScanImageUI();
    if (const auto group = Data().DesiredAnchorGroup)
        imageTrackingUIController->EnableNavigationImageHintUI(group->Name);

    // Only the first anchor's picture is shown; without anchors the null image leaves the overlay
    // untouched.
    const auto anchors = Data().DesiredAnchorGroupToAnchorDataList();
    const QImage picture = anchors.empty() ? QImage() : imageTracker->GetTrackedObjectTexture(anchors.front()->Id);
    if (!picture.isNull())
        imageTrackingUIController->EnableScanerImageOverlay(picture, anchors.front()->Id);
}

void FacilityScanCoordinator::Reset()
{
    isFacilityDataReady = false;
    ARComponentInitializer::OnARSystemReady.RemoveAll(this);
}

} // namespace Tillora
