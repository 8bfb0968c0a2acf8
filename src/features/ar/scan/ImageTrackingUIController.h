#pragma once

#include "engine/xr/managers/XrPlaneManager.h"
#include "features/ar/tracking/ConfigurableImageTracker.h"

namespace Tillora {

/// The scan frame, the expected picture in it, the hint above it, and a track button with the tracker's status.
/// Others drive it; it decides nothing about scanning.
class ImageTrackingUIController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ConfigurableImageTracker* imageTracker MEMBER imageTracker)
    Q_PROPERTY(Engine::XrPlaneManager* planeManager MEMBER planeManager)
    Q_PROPERTY(bool autoManagePlanes MEMBER autoManagePlanes)
    Q_PROPERTY(bool scanQRRect MEMBER scanQRRect NOTIFY changed)
    Q_PROPERTY(bool buttonAndStatusUI MEMBER buttonAndStatusUI NOTIFY changed)
    Q_PROPERTY(bool trackButtonEnabled MEMBER trackButtonEnabled NOTIFY changed)
    Q_PROPERTY(QString statusText MEMBER statusText NOTIFY changed)
    /// Markup; empty while the hint is hidden.
    Q_PROPERTY(QString navigateImageHintText MEMBER navigateImageHintText NOTIFY changed)
    Q_PROPERTY(QImage scannerInnerImage READ ScannerInnerImage NOTIFY innerImageChanged)
    /// A picture is in view, but too far away or cut off.
    Q_PROPERTY(bool limited MEMBER limited NOTIFY changed)

public:
    Event<> onTrackButtonClicked;
    Event<> onCancelScanButtonClicked;

    void EnableScanImageUI() { Set(scanQRRect, true); }
    void DisableScanImageUI() { Set(scanQRRect, false); }
    bool IsScanFrameShown() const { return scanQRRect; }
    void EnableButtonAndStatusUI() { Set(buttonAndStatusUI, true); }
    void DisableButtonAndStatusUI() { Set(buttonAndStatusUI, false); }
    void EnableNavigationImageHintUI(const QString& groupName);
    void DisableNavigationImageHintUI() { Set(navigateImageHintText, {}); }
    void EnableScanerImageOverlay(const QImage& picture, const QString& pictureName);
    void DisableScanerImageOverlay() { SetInnerImage({}); }
    /// Hides the hint, the expected picture and the frame.
    void HideScanParts();
    void UpdateStatus(const QString& message);
    void SetTrackButtonState(bool interactable) { Set(trackButtonEnabled, interactable); }
    void ShowPlanes() const { planeManager->SetPlanesVisible(true); }
    void HidePlanes() const { planeManager->SetPlanesVisible(false); }
    QImage ScannerInnerImage() const { return scannerInnerImage; }

    Q_INVOKABLE void OnTrackButtonClicked();
    Q_INVOKABLE void OnResetButtonClicked();
    Q_INVOKABLE void OnCancelScanButtonClicked();

    Ref<ConfigurableImageTracker> imageTracker;
    Ref<Engine::XrPlaneManager> planeManager;
    bool autoManagePlanes = true;

signals:
    void innerImageChanged();

protected:
    void OnEnable() override;

private:
    void ShowState(ConfigurableImageTracker::TrackingState state);
    void ShowTracked(const TrackedImageResult& result);
    void SetInnerImage(const QImage& picture);

    bool scanQRRect = false;
    bool buttonAndStatusUI = false;
    bool trackButtonEnabled = true;
    bool limited = false;
    QString statusText;
    QString navigateImageHintText;
    QImage scannerInnerImage;
};

/// The label that names the section in which the user works. It shows while its node is active.
class ARSectorIndicatorUI : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Markup.
    Q_PROPERTY(QString sectorIndicatorText MEMBER sectorIndicatorText NOTIFY changed)

public:
    void SetText(const QString& sectionName);

private:
    QString sectorIndicatorText;
};

} // namespace Tillora
