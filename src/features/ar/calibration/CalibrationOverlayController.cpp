/*
 * Drives the calibration overlay by events. Showing it clears the old state and then subscribes to
 * the manager, the scan UI and the dispatcher, whose events add cards, end a scan or close the
 * overlay. Calibrate and Exit only ask the manager; the overlay closes when the manager raises its
 * completed or discarded event. After a change of state, the changed signal makes the screen read
 * the status text and the button state again.
 */
#include "features/ar/calibration/CalibrationOverlayController.h"

#include "core/EventBus.h"
#include "features/ar/calibration/CalibrationThumbnailCard.h"
#include "features/ar/scan/ScannerDispatcher.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void CalibrationOverlayController::OnEnable()
{
    // Stays in place while the overlay is hidden, so LeaveOrganization has to check for itself
    // whether a calibration is active.
    Listen(Bus().OrganizationEvents.OnCurrentOrganizationChanged, &CalibrationOverlayController::LeaveOrganization);
}

// The scanned pictures and the section belong to the organization before: nothing of them may be written now.
void CalibrationOverlayController::LeaveOrganization()
{
    if (!_isCalibrationActive)
        return;
    Log::Info("[CalibrationOverlay] The organization changed: leaving the calibration");
    anchorGroupManager->ClearSectionRefrence();
    // HideOverlay is not called here: it runs as the handler of OnCalibrationDiscarded.
    anchorGroupManager->DiscardCalibration();
}

void CalibrationOverlayController::ShowOverlay()
{
    // StartOver has to come before Subscribe, because it cancels all held subscriptions; the other
    // way round the overlay would open deaf to every event.
    StartOver(true);
    Subscribe();
    Log::Info("[CalibrationOverlay] Overlay shown");
}

void CalibrationOverlayController::HideOverlay()
{
    StartOver(false);
    ScannerDispatcher::Instance->ResetDispatcher();
    Log::Info("[CalibrationOverlay] Overlay hidden");
}

void CalibrationOverlayController::StartOver(bool active)
{
    // Cancelling first keeps a second ShowOverlay from handling each event twice. The signal comes
    // last, so the screen reads only the finished state.
    Unsubscribe();
    _isCalibrationActive = active;
    _hasRegisteredImage = false;
    _scannedImages.Clear();
    SetScanning(false);
    emit changed();
}

void CalibrationOverlayController::Subscribe()
{
    AnchorGroupManager& manager = *anchorGroupManager;
    // Both kinds of accepted picture end in OnImageScanned, with true for one that has placed the
    // root. When the root is unset, the cards stay and the screen merely asks CanCalibrate again.
    subscriptions = {
        manager.OnImageToCalibrateAdded.Add(this, [this] { OnImageScanned(false); }),
        manager.OnGroupRootSet.Add(this, [this] { OnImageScanned(true); }),
        manager.OnGroupRootUnset.Add(this, [this] { emit changed(); }),
        manager.OnCalibrationCompleted.Add(this, &CalibrationOverlayController::HideOverlay),
        manager.OnCalibrationDiscarded.Add(this, &CalibrationOverlayController::HideOverlay),
        manager.OnImageToCalibrateIgnored.Add(this, &CalibrationOverlayController::OnImageIgnored),
        imageTrackingUIController->onCancelScanButtonClicked.Add(this, &CalibrationOverlayController::OnScanCancelled),
        ScannerDispatcher::Instance->ScanImageButton.Add(this, &CalibrationOverlayController::OnScanButtonClicked),
    };
}

void CalibrationOverlayController::Unsubscribe()
{
    // The exchange empties the member before anything is cancelled, so a repeated call, such as
    // OnDisable after HideOverlay, finds nothing left to cancel.
    for (const auto& subscription : std::exchange(subscriptions, {}))
        subscription.Cancel();
}

QString CalibrationOverlayController::StatusText() const
{
    // The cases follow the user's progress. With two new pictures the text asks for a registered
    // one; once that is scanned, CanCalibrate decides between "Ready to calibrate" and asking for
    // another new picture.
    if (_scannedImages.IsEmpty())
        return "Scan images to calibrate";
    if (!_hasRegisteredImage)
        return Format("{0} image(s) scanned. Scan a registered image to enable calibration.", _scannedImages.Count());
    if (CanCalibrate())
        return Format("{0} image(s) scanned. Ready to calibrate.", _scannedImages.Count());
    return Format("{0} image(s) scanned. Scan a new image to calibrate.", _scannedImages.Count());
}

void CalibrationOverlayController::SetScanning(bool scanning)
{
    _isScanning = scanning;
    // The scan button's container and the scan UI take turns: one is shown exactly while the other
    // is not.
    ScannerDispatcher::Instance->ScanImageContainer->SetActive(!scanning);
    if (scanning)
        imageTrackingUIController->EnableScanImageUI();
    else
        imageTrackingUIController->DisableScanImageUI();
}

void CalibrationOverlayController::OnScanButtonClicked()
{
    if (_isScanning)
        return;
    SetScanning(true);
    imageTracker->ResetExperience();
    anchorGroupManager->StartImageCalibration();
    Log::Info("[CalibrationOverlay] Scan started");
}

void CalibrationOverlayController::OnScanCancelled()
{
    SetScanning(false);
    Log::Info("[CalibrationOverlay] Scan cancelled");
}

void CalibrationOverlayController::OnImageIgnored()
{
    // Ends the scan without adding a card, so the pictures gathered so far are kept and the user
    // can scan again.
    SetScanning(false);
    NotifyNegative("Image Ignored", "This image is not part of the current section.");
}

void CalibrationOverlayController::OnImageScanned(bool isRegistered)
{
    SetScanning(false);
    // Or-ing keeps the flag set when a new picture follows a registered one; only StartOver clears
    // it.
    _hasRegisteredImage |= isRegistered;
    // The handlers pass on no id, so it is asked of the manager here, before another picture can
    // be reported.
    const QString id = anchorGroupManager->LastReportedImage();
    // A picture scanned twice keeps its first card and label, and does not raise the count in the
    // status text.
    if (!_scannedImages.Find<CalibrationThumbnailCard>([&](const auto& card) { return card.ImageId == id; }))
        _scannedImages.Add<CalibrationThumbnailCard>()->Setup(id, isRegistered,
                                                              imageTracker->GetTrackedObjectTexture(id));
    emit changed();
    Log::Info("[CalibrationOverlay] {}",
              isRegistered ? "Registered image scanned - calibrate button enabled" : "New image added to calibration");
}

void CalibrationOverlayController::OnCalibrateClicked()
{
    if (!CanCalibrate())
        return;
    Log::Info("[CalibrationOverlay] Calibrate clicked");
    // On failure the overlay stays open with its cards, so the user can scan more and try again.
    if (!anchorGroupManager->ConfirmCalibration())
        NotifyNegative("Calibration Failed", "Scan all images in the same session, then tap Calibrate.");
}

void CalibrationOverlayController::OnExitClicked()
{
    if (!_isCalibrationActive)
        return;
    Log::Info("[CalibrationOverlay] Exit clicked");
    anchorGroupManager->DiscardCalibration();
}

} // namespace Tillora
