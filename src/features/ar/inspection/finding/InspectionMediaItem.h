#pragma once

#include "records/tasks/AttachmentData.h"
#include "toolkit/media/pictures/SmartImageViewer.h"
#include "toolkit/tracking/StoredValue.h"

#include <QImage>

namespace Tillora {

/// One photo of a finding: a picture taken here, or an image that the finding's task already has.
class InspectionMediaItem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The picture of a local photo; null for an attachment, whose thumbnail comes through `thumbnailViewer`.
    Q_PROPERTY(QImage localImage READ LocalImage NOTIFY changed)
    Q_PROPERTY(bool local READ IsLocal NOTIFY changed)
    Q_PROPERTY(Tillora::SmartImageViewer* thumbnailViewer READ ThumbnailViewer NOTIFY changed)
    Q_PROPERTY(bool spinning MEMBER spinning NOTIFY changed)
    Q_PROPERTY(bool removable MEMBER removable NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)

public:
    using RemoveHandler = std::function<void(InspectionMediaItem&)>;

    void SetupLocal(const QString& path, const QImage& texture, RemoveHandler onRemove);
    void SetupRemote(const AttachmentData& attachment);
    /// While it shows, the photo cannot be removed.
    void ShowUploadLoading(bool show);

    /// Opens the photo in the global viewer.
    Q_INVOKABLE void Click() const;
    Q_INVOKABLE void Remove();
    /// The photo's upload has been accepted as this attachment.
    void MarkUploaded(const QString& attachmentId);
    /// Hides an uploaded photo while the backend removes it. The answer to the removal may show it again.
    void HideWhileRemoved() { SetNodeActive(false); }
    void AnswerRemoval(SaveOutcome outcome);
    /// The backend keeps the photo's attachment.
    bool IsKept() const { return kept.Get(); }
    /// The attachment that the card shows, if the backend has taken it.
    QString AttachmentId() const { return _remoteAttachment ? _remoteAttachment->Id : UploadedAttachmentId; }

    bool IsLocal() const { return !LocalPath.isEmpty(); }
    const QImage& LocalImage() const { return _localTexture; }
    SmartImageViewer* ThumbnailViewer() const { return thumbnailViewer; }
    bool IsSpinning() const { return spinning; }
    bool IsRemovable() const { return removable; }
    const std::optional<AttachmentData>& RemoteAttachment() const { return _remoteAttachment; }
    QString Name() const;

    QString LocalPath;
    QString UploadedAttachmentId;

protected:
    void OnWake() override;

private:
    /// Also for a card that has not woken, as on a hidden strip.
    SmartImageViewer& EnsureViewer();
    void StopSpinner() { Set(spinning, false); }

    Ref<SmartImageViewer> thumbnailViewer;
    QImage _localTexture;
    std::optional<AttachmentData> _remoteAttachment;
    RemoveHandler _onRemove;
    StoredValue<bool> kept;
    bool spinning = false;
    bool removable = false;
};

} // namespace Tillora
