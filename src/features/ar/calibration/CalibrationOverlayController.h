/*
 * Declares the overlay's state and what QML may read of it. Most properties share the one signal
 * changed, so any change of state makes QML read them all again, including those computed from the
 * manager. The three references must be set before the overlay is shown, since showing it uses
 * them unchecked.
 */
#pragma once

#include "engine/widgets/CardModel.h"
#include "features/ar/scan/ImageTrackingUIController.h"
#include "features/ar/tracking/AnchorGroupManager.h"

namespace Tillora {

/// The app's calibration screen. It borrows the scan entry's button for one picture at a time, and shows each as a
/// card.
class CalibrationOverlayController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::AnchorGroupManager* anchorGroupManager MEMBER anchorGroupManager)
    Q_PROPERTY(Tillora::ConfigurableImageTracker* imageTracker MEMBER imageTracker)
    Q_PROPERTY(Tillora::ImageTrackingUIController* imageTrackingUIController MEMBER imageTrackingUIController)
    Q_PROPERTY(bool calibrationActive READ IsCalibrationActive NOTIFY changed)
    Q_PROPERTY(bool hasRegisteredImage MEMBER _hasRegisteredImage NOTIFY changed)
    Q_PROPERTY(bool canCalibrate READ CanCalibrate NOTIFY changed)
    Q_PROPERTY(QString sectionName READ SectionName NOTIFY changed)
    Q_PROPERTY(QString statusText READ StatusText NOTIFY changed)
    Q_PROPERTY(Engine::CardModel* scannedImages READ ScannedImages CONSTANT)

public:
    void ShowOverlay();
    void HideOverlay();
    bool IsCalibrationActive() const { return _isCalibrationActive; }
    // The manager is asked only during a calibration; otherwise the name is empty.
    QString SectionName() const { return _isCalibrationActive ? anchorGroupManager->GetSectionName() : QString(); }
    QString StatusText() const;
    /// A registered picture has placed the root, and there is something new to store against it.
    bool CanCalibrate() const { return _hasRegisteredImage && anchorGroupManager->CanConfirmCalibration(); }
    // The model is a member, so this pointer stays the same for the controller's whole life, as
    // CONSTANT requires. Only its cards change.
    Engine::CardModel* ScannedImages() { return &_scannedImages; }

    Q_INVOKABLE void OnCalibrateClicked();
    Q_INVOKABLE void OnExitClicked();

    Ref<AnchorGroupManager> anchorGroupManager;
    Ref<ConfigurableImageTracker> imageTracker;
    Ref<ImageTrackingUIController> imageTrackingUIController;

protected:
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }

private:
    void Subscribe();
    void Unsubscribe();
    // Common to showing and hiding: drops subscriptions, cards and flags, then sets whether a
    // calibration is active.
    void StartOver(bool active);
    void SetScanning(bool scanning);
    void OnScanButtonClicked();
    void OnScanCancelled();
    void OnImageIgnored();
    void OnImageScanned(bool isRegistered);
    void LeaveOrganization();

    Engine::CardModel _scannedImages{this};
    // Filled only by Subscribe and emptied by Unsubscribe, apart from the organization listener,
    // which is not kept here.
    std::vector<Engine::Subscription> subscriptions;
    bool _hasRegisteredImage = false;
    bool _isCalibrationActive = false;
    // True from the press of the scan button until a picture is reported or the scan is cancelled;
    // further presses are ignored meanwhile.
    bool _isScanning = false;
};

} // namespace Tillora
