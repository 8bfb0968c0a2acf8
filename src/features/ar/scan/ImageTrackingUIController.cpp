/*
 * Turns tracker events and button clicks into the properties that the scan UI binds to. OnEnable
 * connects the tracker, whose states become status text, button state and the limited flag. The
 * click handlers change the frame and the planes here and pass the rest on, as events or as a call
 * to the tracker.
 */
#include "features/ar/scan/ImageTrackingUIController.h"

namespace Tillora {

namespace {

QString Highlighted(const QString& name)
{
    // The name is escaped before it enters the markup, so an ampersand or angle bracket in it
    // shows as plain text.
    return Format("<b><font color=\"#16A349\">{}</font></b>", name.toHtmlEscaped());
}

} // namespace

void ImageTrackingUIController::OnEnable()
{
    Listen(imageTracker->OnTrackingStateChanged, &ImageTrackingUIController::ShowState);
    Listen(imageTracker->OnImageTracked, &ImageTrackingUIController::ShowTracked);
    Listen(imageTracker->OnTrackingReset, [this] { UpdateStatus("Experience reset"); });
    Listen(imageTracker->OnReadyToScan, [this] { UpdateStatus("Ready! Please scan for images."); });
    Listen(imageTracker->OnTrackingLost, [this] { UpdateStatus("Tracking lost"); });
}

void ImageTrackingUIController::EnableNavigationImageHintUI(const QString& groupName)
{
    Set(navigateImageHintText, "Scan Image on section " + Highlighted(groupName) + " to select an operation.");
}

void ImageTrackingUIController::EnableScanerImageOverlay(const QImage& picture, const QString& pictureName)
{
    Log::Info("desired image is {}", pictureName);
    SetInnerImage(picture);
}

void ImageTrackingUIController::SetInnerImage(const QImage& picture)
{
    // The image has its own change signal, apart from the one the other properties share, so each
    // change must go through here to reach the bindings.
    scannerInnerImage = picture;
    emit innerImageChanged();
}

void ImageTrackingUIController::HideScanParts()
{
    DisableNavigationImageHintUI();
    DisableScanerImageOverlay();
    DisableScanImageUI();
}

void ImageTrackingUIController::UpdateStatus(const QString& message)
{
    Set(statusText, message);
    Log::Info("[UI Status]: {}", message);
}

void ImageTrackingUIController::OnTrackButtonClicked()
{
    onTrackButtonClicked.Raise();
    if (autoManagePlanes)
        ShowPlanes();
    EnableScanImageUI();
}

void ImageTrackingUIController::OnResetButtonClicked()
{
    imageTracker->ResetExperience();
    if (autoManagePlanes)
        ShowPlanes();
    DisableScanImageUI();
}

void ImageTrackingUIController::OnCancelScanButtonClicked()
{
    // The hint goes at once; the frame and picture stay until a listener hides them.
    DisableNavigationImageHintUI();
    onCancelScanButtonClicked.Raise();
}

// Limited sets no text, so the previous status stays beside the flag. Lost, for example, gives
// "Tracking lost", a disabled button and limited false.
void ImageTrackingUIController::ShowState(ConfigurableImageTracker::TrackingState state)
{
    using enum ConfigurableImageTracker::TrackingState;
    if (state == NotInitialized)
        UpdateStatus("Press 'Track Image' to begin");
    else if (state == ReadyToScan)
        UpdateStatus("Ready! Please scan for images.");
    else if (state == Lost)
        UpdateStatus("Tracking lost");
    SetTrackButtonState(state == NotInitialized || state == ReadyToScan);
    Set(limited, state == Limited);
}

void ImageTrackingUIController::ShowTracked(const TrackedImageResult& result)
{
    // A recognised picture ends the search, so the frame goes, and with autoManagePlanes the
    // planes too.
    DisableScanImageUI();
    Log::Info("UI Controller received tracked image: {0}, IsAnchor: {1}", result.ImageName, result.IsRootAnchor);
    UpdateStatus("Tracked image: " + result.ImageName);
    if (autoManagePlanes)
        HidePlanes();
}

void ARSectorIndicatorUI::SetText(const QString& sectionName)
{
    Set(sectorIndicatorText, "Section " + Highlighted(sectionName));
}

} // namespace Tillora
