#pragma once

#include "features/ar/calibration/CalibrationOverlayController.h"

namespace Tillora {

struct AnchorsGroup;

/// Asks the user what to do about a picture that is not calibrated.
class UnregisteredImageHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::CalibrationOverlayController* calibrationOverlayController MEMBER calibrationOverlayController)

public:
    Event<> OnRetryRequested;
    Event<> OnCalibrationRequested;
    Event<> OnDeclined;

    /// True when it has opened a popup.
    bool HandleUnregisteredImage(const TrackedImageResult& result);

    Ref<CalibrationOverlayController> calibrationOverlayController;

private:
    Async<> ExplainWrongSection(QString groupName, QString desiredName);
    Async<> OfferCalibration(std::shared_ptr<AnchorsGroup> pendingCalibrationGroup, QString groupName);
};

} // namespace Tillora
