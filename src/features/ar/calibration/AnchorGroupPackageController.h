#pragma once

#include "features/ar/calibration/CalibrationOverlayController.h"
#include "features/ar/calibration/standalone/AnchorGroupUIManager.h"

namespace Tillora {

/// Connects the anchor-group manager to the app. It opens calibration for the desired section once AR is ready and
/// the user has asked for it, and writes the calibrated poses to the backend.
class AnchorGroupPackageController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Without one, the manager's standalone screen is used.
    Q_PROPERTY(Tillora::CalibrationOverlayController* calibrationOverlayController MEMBER calibrationOverlayController)

public:
    void HandleARReady();
    Q_INVOKABLE void HandleUserJoinedARForCalibration();
    void EnableAnchorGroupUIManager();

    /// These go on, one write at a time, when the user leaves AR. True when the backend has kept every pose.
    static Async<bool> RegisterAnchorList(AnchorGroupManager::RelativePoses poses);
    static Async<> UnregisterAnchor(QString anchorId);
    /// `position` and `rotation` are those of the group's root, as seen from the picture.
    static Async<bool> UpdateAnchorImageRequest(QString anchorIdToUpdate, bool isRegistered, QVector3D position,
                                                QQuaternion rotation);
    /// For developers: moves the sandbox's spare picture far away, in the sandbox's organization only.
    static Async<> DummyUpdateAnchorImageRequest();

    Ref<CalibrationOverlayController> calibrationOverlayController;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    template<class T>
    T* LookUp(const char* className) const;
    void RestrictToDesiredSection() const;
    void HandleCalibrationCompleted();
    void HandleCalibrationDiscarded();

    Ref<AnchorGroupUIManager> anchorGroupUIManager;
    Ref<AnchorGroupManager> anchorGroupManager;
    bool arReady = false;
    bool userRequestedCalibration = false;
};

} // namespace Tillora
