#pragma once

#include "engine/widgets/CardModel.h"
#include "features/ar/inspection/finding/InspectionMediaItem.h"
#include "records/MediaResult.h"
#include "toolkit/feedback/LoadState.h"

namespace Tillora {

/// The photos of one finding, newest first: those taken since the panel opened ("local"), then the task's images.
/// It takes and lists photos; the finding workflow uploads them.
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

    /// Removes every card, silently.
    void Clear();
    /// Adds a card for each image attachment of the task. A list that arrives after a `Clear` is dropped.
    Async<> LoadFromTaskAsync(QString taskId);
    void AddLocalPhoto(const QString& path, const QImage& texture);
    InspectionMediaItem* FindItemByPath(const QString& path) const;
    /// Takes the answer to the removal of an uploaded photo: it leaves the strip, or shows again.
    void AnswerRemoval(const QString& attachmentId, SaveOutcome outcome);

    const std::vector<MediaResult>& PendingLocalMedia() const { return _pendingLocalMedia; }
    bool HasPendingMedia() const { return !_pendingLocalMedia.empty(); }
    Engine::CardModel* Items() { return &_items; }
    LoadState* Load() { return &_load; }

    /// A local photo was added, or any photo removed.
    Event<> OnMediaChanged;
    /// A removed photo had been uploaded as this attachment.
    Event<QString> OnUploadedPhotoRemoved;

private:
    Routine Capture();
    void HandleRemove(InspectionMediaItem& item);
    void Forget(InspectionMediaItem& item);

    Engine::CardModel _items{this};
    LoadState _load{this};
    std::vector<MediaResult> _pendingLocalMedia;
    /// Counts the clears, so that a list asked for before one is known to be late.
    int _generation = 0;
    bool capturing = false;
};

} // namespace Tillora
