#pragma once

#include "engine/widgets/CardModel.h"
#include "features/ar/inspection/finding/InspectionMediaItem.h"
#include "records/MediaResult.h"
#include "toolkit/feedback/LoadState.h"

#include <QSet>

#include <map>

namespace Tillora {

/// The photos of one finding, newest first: those taken here ("local"), then the task's images, each once.
/// It takes and lists photos; the finding workflow uploads and removes them, and tells it so. What is on its way
/// belongs to the finding, not to a card: a strip opened on the finding again meanwhile shows a photo being
/// uploaded as such, and none being removed.
class InspectionMediaGallery : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::CardModel* items READ Items CONSTANT)
    Q_PROPERTY(bool capturing MEMBER capturing NOTIFY changed)
    /// Whether the task's photos could be loaded.
    Q_PROPERTY(Tillora::LoadState* load READ Load CONSTANT)

public:
    /// Photographs the AR view without the app's interface, and adds the photo. The add button calls it.
    Q_INVOKABLE void CapturePhoto();

    /// Removes every card, silently. What is on its way stays known.
    void Clear();
    /// Shows the task's photos on their way, then adds a card for each image attachment of the task that no card
    /// holds. A list that arrives after a `Clear` is dropped.
    Async<> LoadFromTaskAsync(QString taskId);
    void AddLocalPhoto(const QString& path, const QImage& texture);
    InspectionMediaItem* FindItemByPath(const QString& path) const;

    /// The photo at `path` is being uploaded to the task.
    void BeginUpload(quint64 taskId, const QString& path);
    /// The backend keeps it as this attachment, or has not taken it.
    void AnswerUpload(quint64 taskId, const QString& path, const std::optional<QString>& attachmentId);
    /// The task's attachment is being removed; until the answer, no strip shows it.
    void BeginRemoval(quint64 taskId, const QString& attachmentId);
    /// Takes the answer to the removal of an uploaded photo: it leaves the strip, or shows again.
    void AnswerRemoval(quint64 taskId, const QString& attachmentId, SaveOutcome outcome);

    const std::vector<MediaResult>& PendingLocalMedia() const { return _pendingLocalMedia; }
    bool HasPendingMedia() const { return !_pendingLocalMedia.empty(); }
    Engine::CardModel* Items() { return &_items; }
    LoadState* Load() { return &_load; }

    /// A local photo was added, or any photo removed.
    Event<> OnMediaChanged;
    /// A removed photo had been uploaded as this attachment.
    Event<QString> OnUploadedPhotoRemoved;

private:
    /// What of a finding's photos the backend's list may not say yet.
    struct Finding {
        struct Taken {
            QString path;
            QImage picture;
            /// Empty while it is being uploaded.
            QString attachmentId;
        };
        /// Photos taken here, oldest first: being uploaded, or kept and not yet listed.
        std::vector<Taken> taken;
        QSet<QString> removing;
        /// Removed since: a list made before the removal may still hold them.
        QSet<QString> removed;
    };

    Routine Capture();
    void HandleRemove(InspectionMediaItem& item);
    void Forget(InspectionMediaItem& item);
    /// Adds a card for each photo of the finding taken here that the backend may not list.
    void ShowTaken(const Finding& finding);
    /// First in the row.
    InspectionMediaItem* AddTakenCard(const QString& path, const QImage& picture);
    InspectionMediaItem* FindByAttachment(const QString& attachmentId) const;

    Engine::CardModel _items{this};
    LoadState _load{this};
    std::vector<MediaResult> _pendingLocalMedia;
    std::map<quint64, Finding> _findings;
    /// Counts the clears, so that a list asked for before one is known to be late.
    int _generation = 0;
    bool capturing = false;
};

} // namespace Tillora
