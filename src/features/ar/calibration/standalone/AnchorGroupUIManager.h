#pragma once

#include "features/ar/tracking/AnchorGroupManager.h"

namespace Tillora {

/// The anchor-group manager's own screen for tracking and calibration: panels that are switched by index, a status
/// line, and banners of the calibrated and uncalibrated pictures. The app has its calibration overlay instead.
class AnchorGroupUIManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::AnchorGroupManager* anchorGroupManager MEMBER anchorGroupManager)
    Q_PROPERTY(bool manageCoreInitExternally MEMBER ManageCoreInitExternally)
    Q_PROPERTY(int shownUi MEMBER shownUi NOTIFY changed)
    Q_PROPERTY(QString statusText MEMBER statusText NOTIFY changed)
    Q_PROPERTY(bool statusShown MEMBER statusShown NOTIFY changed)
    Q_PROPERTY(bool reloadShown MEMBER reloadShown NOTIFY changed)
    Q_PROPERTY(QString sectionText MEMBER sectionText NOTIFY changed)
    // Markup
    Q_PROPERTY(QString scannedImageHelperText MEMBER scannedImageHelperText NOTIFY changed)
    Q_PROPERTY(QString scannedImagesText MEMBER scannedImagesText NOTIFY changed)
    Q_PROPERTY(QString relativePositionsText MEMBER relativePositionsText NOTIFY changed)
    Q_PROPERTY(QString uncalibratedImagesText MEMBER uncalibratedImagesText NOTIFY changed)
    /// A banner is a map of its `name`, `image`, popup `title`, and whether it `canUncalibrate`.
    Q_PROPERTY(QVariantList calibratedImages MEMBER calibratedImages NOTIFY bannersChanged)
    Q_PROPERTY(QVariantList uncalibratedImages MEMBER uncalibratedImages NOTIFY bannersChanged)
    /// The banner that the image popup shows; empty while that is closed.
    Q_PROPERTY(QVariantMap popupImage MEMBER popupImage NOTIFY changed)

public:
    enum Ui { NoUi = -1, CoreMenu = 0, ScanInformation = 1, Scanning = 2, Calibration = 4, Banners = 5 };
    Q_ENUM(Ui)

    /// Hides all panels, then shows that one if there is one.
    Q_INVOKABLE void ToggleUI(int index);
    void InitializeForStandaloneMode();
    void SetupStatusText(const QString& message);
    static Async<> ShowPopupConfirm(const QString& title, const QString& description,
                                    const QString& yesButtonText = "Close");
    static Async<bool> ShowPopupYesNo(const QString& title, const QString& description,
                                      const QString& yesButtonText = "Yes", const QString& noButtonText = "No");

    Q_INVOKABLE void OnStartTrackingButtonClicked();
    Q_INVOKABLE void OnStartCalibrationButtonClicked();
    Q_INVOKABLE void OnCalibrationTrackImageButtonClicked();
    Q_INVOKABLE void OnCalibrationConfirmButtonClicked();
    Q_INVOKABLE void OnCalibrationCancelButtonClicked();
    Q_INVOKABLE void OnReloadButtonClicked();
    Q_INVOKABLE void GoBack() { ToggleUI(IsCalibrating ? Calibration : CoreMenu); }

    Q_INVOKABLE void OpenBanners();
    Q_INVOKABLE void CloseBanners();
    Q_INVOKABLE void OpenScanInformation();
    Q_INVOKABLE void OpenImagePopup(bool calibrated, int index);
    Q_INVOKABLE void CloseImagePopup();
    Q_INVOKABLE void Uncalibrate();

    Ref<AnchorGroupManager> anchorGroupManager;
    /// The app runs the core menu, so this screen never shows its own.
    bool ManageCoreInitExternally = true;

signals:
    void bannersChanged();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void OnAnchorGroupTracked(const TrackedImageResult& result);
    void OnGroupRootUnset();
    void OnImageAccepted();
    void OnImageIgnored();
    Async<> ConfirmCalibration();
    void ExplainIncompleteCalibration();
    void UpdateReloadButton() { Set(reloadShown, !anchorGroupManager->GetTrackedImages().empty()); }

    bool IsCalibrating = false;
    bool IsGroupRootSet = false;
    int ImagesToCalibrateCounter = 0;

    int shownUi = NoUi;
    bool statusShown = false;
    bool reloadShown = false;
    QString statusText;
    QString sectionText;
    QString scannedImageHelperText;
    QString scannedImagesText;
    QString relativePositionsText;
    QString uncalibratedImagesText;
    QVariantList calibratedImages;
    QVariantList uncalibratedImages;
    QVariantMap popupImage;
};

} // namespace Tillora
