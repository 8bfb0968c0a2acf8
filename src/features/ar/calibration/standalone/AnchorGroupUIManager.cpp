/*
 * Runs the standalone screen by switching between panels and turning manager events into status
 * texts, popups and panel changes. Buttons start tracking or calibration on the manager and open
 * the matching panel; when a picture is reported, the screen returns to the calibration panel or
 * the core menu, depending on IsCalibrating. The calibration panel's text is built from
 * IsGroupRootSet and ImagesToCalibrateCounter at the moment it opens, so these must be up to date
 * before ToggleUI is called.
 */
#include "features/ar/calibration/standalone/AnchorGroupUIManager.h"

#include "toolkit/Feedback.h"

namespace Tillora {

namespace {

// SetupStatusText compares against this text, so it also marks the message that belongs to the
// core menu.
constexpr QLatin1String MenuPrompt("Select an option:");

// Pictures without a texture get no banner, which also keeps the width from being zero in the
// division. The cast avoids whole-number division: 300 wide and 200 high gives about 0.67, not 0.
QVariantList BannersOf(const std::vector<LocalTrackedImage>& images, const QString& title, bool canUncalibrate)
{
    QVariantList banners;
    for (const auto& [name, texture, width] : images) {
        if (texture.isNull())
            continue;
        // Height over width, for the popup that shows the picture whole.
        const qreal aspect = qreal(texture.height()) / texture.width();
        banners.append(QVariantMap{{"name", name},
                                   {"image", texture},
                                   {"aspect", aspect},
                                   {"title", title},
                                   {"canUncalibrate", canUncalibrate}});
    }
    return banners;
}

} // namespace

void AnchorGroupUIManager::OnEnable()
{
    // The manager and its tracker must be assigned before this component is enabled, as both are
    // used here unchecked.
    AnchorGroupManager& manager = *anchorGroupManager;
    Listen(manager.OnAnchorGroupTracked, &AnchorGroupUIManager::OnAnchorGroupTracked);
    Listen(manager.OnRelativePositionsCalculated, [this] { ImagesToCalibrateCounter = 0; });
    Listen(manager.OnFirstGroupRootCalibrated, [] {
        ShowPopupConfirm("Initial root calibrated.",
                         "The scanned image is the first to be calibrated. Setting it as the Scene Root.");
    });
    Listen(manager.OnGroupRootSet, [this] {
        // Set before OnImageAccepted, which may open the calibration panel and build its text from
        // this flag. The counter below is raised first for the same reason.
        IsGroupRootSet = true;
        OnImageAccepted();
    });
    Listen(manager.OnGroupRootUnset, &AnchorGroupUIManager::OnGroupRootUnset);
    Listen(manager.OnImageToCalibrateAdded, [this] {
        ++ImagesToCalibrateCounter;
        OnImageAccepted();
    });
    Listen(manager.OnImageToCalibrateIgnored, &AnchorGroupUIManager::OnImageIgnored);

    // The very first start only builds the library, and must be made again.
    Listen(manager.imageTracker->OnSetTrackedImagesCompleted, [this] {
        // Starts again only if the user is still on the scanning panel and has not left it
        // meanwhile.
        if (shownUi == Scanning)
            anchorGroupManager->StartImageTracking();
    });
}

void AnchorGroupUIManager::OnStart()
{
    if (!ManageCoreInitExternally)
        InitializeForStandaloneMode();
}

void AnchorGroupUIManager::ToggleUI(int index)
{
    Log::Info("AnchorGroupUIManager. Toggling UI with index:{}", index);
    // When the app runs the core menu, asking for it hides all panels. The branches below test the
    // requested index, not the shown one, so the status line and the reload button are still
    // updated.
    Set(shownUi, index == CoreMenu && ManageCoreInitExternally ? NoUi : index);
    if (index == CoreMenu) {
        Set(statusShown, !ManageCoreInitExternally);
        UpdateReloadButton();
    } else if (index == Calibration) {
        // Built only when the panel is opened. A later change of the flag or the counter shows
        // after the next ToggleUI(Calibration).
        Set(scannedImageHelperText,
            Format("Reference: {0}\nImages to calibrate: {1}",
                   IsGroupRootSet ? "<font color=\"#74D16B\">Reference image scanned</font>"
                                  : "<font color=\"#FF7A6E\">No calibrated image scanned</font>",
                   ImagesToCalibrateCounter));
    }
}

void AnchorGroupUIManager::InitializeForStandaloneMode()
{
    IsCalibrating = false;
    SetupStatusText(MenuPrompt);
    ToggleUI(CoreMenu);
    Log::Info("AnchorGroupUIManager: Initialized for standalone mode - showing CoreUI");
}

void AnchorGroupUIManager::SetupStatusText(const QString& message)
{
    Set(statusText, message);
    // The text is stored in any case. Only the menu prompt does not bring up the status line while
    // the app runs the core menu, since there is no menu to choose from.
    if (!ManageCoreInitExternally || message != MenuPrompt)
        Set(statusShown, true);
}

Async<> AnchorGroupUIManager::ShowPopupConfirm(const QString& title, const QString& description,
                                               const QString& yesButtonText)
{
    return Acknowledge(title, description, yesButtonText);
}

Async<bool> AnchorGroupUIManager::ShowPopupYesNo(const QString& title, const QString& description,
                                                 const QString& yesButtonText, const QString& noButtonText)
{
    return Confirm(title, description, yesButtonText, noButtonText);
}

void AnchorGroupUIManager::OnStartTrackingButtonClicked()
{
    Log::Info("Start Tracking Button was clicked");
    anchorGroupManager->StartAnchorTracking();
    ToggleUI(Scanning);
    SetupStatusText("Place the refrence image in the box.");
}

void AnchorGroupUIManager::OnStartCalibrationButtonClicked()
{
    Log::Info("Start Calibration Button was clicked");
    // From here on GoBack leads to the calibration panel instead of the core menu.
    IsCalibrating = true;
    // Comes before the panel opens, so that OnGroupRootUnset can reset the flag and the counter
    // before the text is built from them.
    anchorGroupManager->ClearRoot();
    ToggleUI(Calibration);
}

void AnchorGroupUIManager::OnCalibrationTrackImageButtonClicked()
{
    anchorGroupManager->StartImageCalibration();
    // The events for an accepted or ignored picture lead back through GoBack.
    ToggleUI(Scanning);
}

void AnchorGroupUIManager::OnCalibrationConfirmButtonClicked()
{
    // Not awaited: the click returns while the poses may still be on their way to storage.
    ConfirmCalibration();
}

// Success is told once the poses are kept; a write that failed has told of itself.
Async<> AnchorGroupUIManager::ConfirmCalibration()
{
    // When refused, IsCalibrating stays true and the panel stays open, so the user can scan what
    // is lacking.
    if (!anchorGroupManager->ConfirmCalibration()) {
        ExplainIncompleteCalibration();
        co_return;
    }
    IsCalibrating = false;
    ToggleUI(CoreMenu);
    // The menu is already back while this waits. The screen may be gone by the time the write
    // ends, hence the check before the popup.
    const bool kept = co_await anchorGroupManager->Stored();
    if (kept && !IsDestroyed())
        ShowPopupConfirm("Calibration Sucessful", "Images calibrated sucessfully.");
}

void AnchorGroupUIManager::ExplainIncompleteCalibration()
{
    // The default covers the case where nothing useful was scanned. A root without new pictures
    // asks for a new one; no root but, say, two waiting pictures asks for a calibrated reference.
    QString advice = "Please scan a reference image and at least one image to be calibrated.";
    if (anchorGroupManager->IsRootAnchorSet())
        advice = "Please scan at least one image to be calibrated.";
    else if (anchorGroupManager->GetImageIdToSetCount() > 0)
        advice = "Please scan an already calibrated reference image.";
    ShowPopupConfirm("Calibration Incomplete", advice);
}

void AnchorGroupUIManager::OnCalibrationCancelButtonClicked()
{
    IsCalibrating = false;
    anchorGroupManager->DiscardCalibration();
    // Reset here directly, so the count does not depend on which events the discard raises.
    ImagesToCalibrateCounter = 0;
    ToggleUI(CoreMenu);
}

void AnchorGroupUIManager::OnReloadButtonClicked()
{
    Log::Info("Reload Button was clicked");
    anchorGroupManager->ClearRoot();
    // The button is shown as long as the manager has tracked pictures, so it is worked out again
    // after the root is cleared.
    UpdateReloadButton();
}

void AnchorGroupUIManager::OnAnchorGroupTracked(const TrackedImageResult& result)
{
    // An empty name stands for a picture that is not calibrated yet.
    if (result.ImageName.isEmpty()) {
        ShowPopupConfirm("Uncalibrated Image", "This image is not yet calibrated. Please calibrate it first.");
        SetupStatusText("Uncalibrated Image tracked");
    } else {
        SetupStatusText("Tracked Image: " + result.ImageName);
    }
    ToggleUI(CoreMenu);
}

void AnchorGroupUIManager::OnGroupRootUnset()
{
    IsGroupRootSet = false;
    ImagesToCalibrateCounter = 0;
    UpdateReloadButton();
}

void AnchorGroupUIManager::OnImageAccepted()
{
    // Common end of both accepting events; the callers have updated the flag or the counter by
    // now.
    SetupStatusText("Images Calibrated.");
    GoBack();
}

void AnchorGroupUIManager::OnImageIgnored()
{
    // Neither the counter nor the root flag changes, so an ignored picture costs no progress.
    ShowPopupConfirm(
        "Unrelated image detected",
        "Tracked image is not in the same section and will be ignored. Please scan images from the section "
            + anchorGroupManager->GetSectionName());
    GoBack();
}

void AnchorGroupUIManager::OpenBanners()
{
    ToggleUI(Banners);
    const QString section = anchorGroupManager->GetSectionName();
    Set(sectionText, section.isEmpty() ? "Trackable Images:" : "Section: " + section);

    // A section keeps its last calibrated picture, or nothing could be related to its root again.
    const auto calibrated = anchorGroupManager->GetCalibratedImagesSet();
    // Counts all calibrated pictures, even those without a texture: with three of which one has
    // none, two banners appear and both can be uncalibrated. With a single one, none can.
    calibratedImages = BannersOf(calibrated, "Calibrated Anchor:", calibrated.size() >= 2);
    uncalibratedImages = BannersOf(anchorGroupManager->GetUncalibratedImagesSet(), "Uncalibrated Anchor:", false);
    // Sent once, after both lists are replaced, as they share this signal.
    emit bannersChanged();
}

void AnchorGroupUIManager::CloseBanners()
{
    GoBack();
    // Has to follow GoBack, which hides the status line when it leads to a core menu run by the
    // app.
    Set(statusShown, true);
}

void AnchorGroupUIManager::OpenScanInformation()
{
    Log::Info("View Scan Info Button was clicked");
    ToggleUI(ScanInformation);
    // The three texts are taken when the panel opens and do not follow later changes.
    Set(scannedImagesText, "Scanned Images:\n" + anchorGroupManager->GetTrackedImagesText());
    Set(relativePositionsText, "Relative Positions:\n" + anchorGroupManager->GetRelativePositionsText());
    Set(uncalibratedImagesText, "Uncalibrated Images:\n" + anchorGroupManager->GetUnsetImagesText());
    Set(statusShown, false);
}

void AnchorGroupUIManager::OpenImagePopup(bool calibrated, int index)
{
    // The index counts banners, not the manager's pictures. One out of range gives an empty map,
    // which leaves the popup closed.
    Set(popupImage, (calibrated ? calibratedImages : uncalibratedImages).value(index).toMap());
}

void AnchorGroupUIManager::CloseImagePopup()
{
    Set(popupImage, {});
    // Opens the panel anew rather than just uncovering it, so the banners are built again from the
    // manager's current pictures.
    OpenBanners();
}

void AnchorGroupUIManager::Uncalibrate()
{
    // The id is read before the popup's map is cleared below. With no picture in the popup,
    // nothing is raised.
    if (const QString id = popupImage.value("name").toString(); !id.isEmpty())
        anchorGroupManager->unregisterAnchorAction.Raise(id);
    Set(popupImage, {});
    ToggleUI(Calibration);
}

} // namespace Tillora
