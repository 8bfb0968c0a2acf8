#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/tasks/AttachmentData.h"

namespace Tillora {

/// One attachment in the panel's grid.
class ThumbnailCard : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fileNameText MEMBER fileNameText NOTIFY changed)
    Q_PROPERTY(QString uploadDateText MEMBER uploadDateText NOTIFY changed)
    Q_PROPERTY(QString thumbnailUrl MEMBER thumbnailUrl NOTIFY changed)
    /// The icon that stands where there is no thumbnail.
    Q_PROPERTY(QString thumbnailImage MEMBER thumbnailImage NOTIFY changed)
    Q_PROPERTY(bool pending MEMBER pending NOTIFY changed)
    Q_PROPERTY(bool video READ IsVideo NOTIFY changed)

public:
    /// For an image or a video.
    void Setup(const AttachmentData& attachment);
    void SetupFileOrAudioThumbnail(const QString& icon, const AttachmentData& attachment);
    void SetupPendingThumbnail(const AttachmentData& attachment);

    const AttachmentData& Attachment() const { return record; }
    bool IsVideo() const { return record.Filetype == "video"; }

    Q_INVOKABLE void Click() const { OnClick.Raise(); }
    Q_INVOKABLE void CommentCardHold() const;

    Event<> OnClick;
    Event<> OnHoldCard;

private:
    void Describe(const AttachmentData& attachment);
    /// How long ago it was uploaded, growing as the clock goes on.
    void ShowAge();

    AttachmentData record;
    QString fileNameText;
    QString uploadDateText;
    QString thumbnailUrl;
    QString thumbnailImage = QStringLiteral("image");
    bool pending = false;
};

} // namespace Tillora
