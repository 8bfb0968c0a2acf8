/*
 * Answers an uncalibrated picture with one of two popups and reports the user's choice as an
 * event. HandleUnregisteredImage picks the popup and returns at once; the coroutine it starts
 * raises OnRetryRequested, OnCalibrationRequested or OnDeclined when the user has answered.
 */
#include "features/ar/scan/UnregisteredImageHandler.h"

#include "core/DataManager.h"
#include "core/SessionRecords.h"
#include "toolkit/Feedback.h"

namespace Tillora {

bool UnregisteredImageHandler::HandleUnregisteredImage(const TrackedImageResult& result)
{
    Log::Info("[UnregisteredImageHandler] HandleUnregisteredImage: {}", result.ImageName);
    if (calibrationOverlayController && calibrationOverlayController->IsCalibrationActive())
        return false;
    const auto anchor = Data().GetAnchorDataFromAnchorId(result.ImageName);
    if (!anchor) {
        Log::Warning("[UnregisteredImageHandler] Unregistered image tracked but anchor data not found: {}",
                     result.ImageName);
        return false;
    }

    const auto group = Data().GetAnchorsGroupFromAnchorData(anchor);
    const auto desired = Data().DesiredAnchorGroup;
    // Only two known sections with different providers count as a mismatch. If no section was
    // chosen, or the picture's own is unknown, calibration is offered.
    if (group && desired && GetProviderID(*group) != GetProviderID(*desired))
        ExplainWrongSection(group->Name, desired->Name);
    else
        OfferCalibration(group, group ? group->Name : "Unknown Section");
    return true;
}

// Both names are copies, since the popup outlives the caller's variables.
Async<> UnregisteredImageHandler::ExplainWrongSection(QString groupName, QString desiredName)
{
    co_await Acknowledge("Wrong Section",
                         Format(R"(This image belongs to "{}" and is not calibrated. Please scan an image from "{}".)",
                                groupName, desiredName),
                         "Retry");
    OnRetryRequested.Raise();
}

Async<> UnregisteredImageHandler::OfferCalibration(std::shared_ptr<AnchorsGroup> pendingCalibrationGroup,
                                                   QString groupName)
{
    const bool confirmed = co_await Confirm(
        "Uncalibrated Image",
        Format(R"(This image in "{}" is not calibrated yet. Would you like to start calibration?)", groupName),
        "Start Calibration", "Cancel");
    // Without a group there is nothing to calibrate, so even a confirmed popup ends in OnDeclined.
    if (confirmed && pendingCalibrationGroup) {
        // Stored before the event, so its listeners already find the section to calibrate.
        Data().DesiredAnchorGroup = pendingCalibrationGroup;
        OnCalibrationRequested.Raise();
    } else {
        OnDeclined.Raise();
    }
}

} // namespace Tillora
