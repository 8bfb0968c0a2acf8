#pragma once

#include "records/tasks/AttachmentData.h"
#include "toolkit/media/pictures/SmartImageViewer.h"

namespace Tillora {

/// One media card of a step: a thumbnail, an icon or a spinner. `StepThumbnail` shows it.
class ThumbnailCardSteps : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::SmartImageViewer* thumbnailImageViewer READ Viewer NOTIFY changed)
    /// The icon that shows in place of a thumbnail.
    Q_PROPERTY(QString thumbnailImage MEMBER thumbnailImage NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Q_PROPERTY(bool spinning MEMBER spinning NOTIFY changed)
    /// Counter-clockwise.
    Q_PROPERTY(float spinnerAngle MEMBER spinnerAngle NOTIFY changed)

public:
    /// Moves the record's thumbnail address from http to https.
    void Setup(AttachmentData& attachment);
    void SetupFileOrAudioThumbnail(const QString& icon, const AttachmentData& attachment);
    void SetupPendingThumbnail(const QString&, const AttachmentData&) { StartSpinner(); }

    Q_INVOKABLE void Click() { OnClicked.Raise(); }
    Q_INVOKABLE void CommentCardHold();

    SmartImageViewer* Viewer() const { return thumbnailImageViewer; }
    bool IsSpinning() const { return spinning; }

    Event<> OnClicked;
    Event<> OnHoldCard;

protected:
    void OnWake() override;
    void OnDisable() override { StopSpinner(); }

private:
    void StartSpinner();
    void StopSpinner();
    Routine Spin();

    Ref<SmartImageViewer> thumbnailImageViewer;
    QString thumbnailImage;
    QString name;
    bool spinning = false;
    float spinnerAngle = 0;
    RoutineHandle spinner;
};

} // namespace Tillora
