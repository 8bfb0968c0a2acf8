/*
 * Keeps a row of photo cards in step with what is captured here, what the task's attachment list
 * holds and how uploads and removals end. A capture is saved to a file, gets a card and raises
 * OnMediaChanged. The code that sends the requests brackets each one with BeginUpload and
 * AnswerUpload, or BeginRemoval and AnswerRemoval; these write to _findings by task id whether or
 * not a card is found, so the record stays right while the row shows another finding. Clear
 * empties the row but not that record, from which LoadFromTaskAsync rebuilds cards before it asks
 * for the list.
 */
#include "features/ar/inspection/finding/InspectionMediaGallery.h"

#include "backend/Loads.h"
#include "backend/requests/TaskRequests.h"
#include "core/files/FileIO.h"
#include "features/ar/inspection/finding/InspectionPhotoFile.h"
#include "features/ar/session/ARCamera.h"
#include "toolkit/Feedback.h"

#include <QScopeGuard>

namespace Tillora {

void InspectionMediaGallery::CapturePhoto()
{
    if (!capturing)
        StartRoutine(Capture());
}

Routine InspectionMediaGallery::Capture()
{
    Ref<Engine::Camera> camera = FindARCamera();
    if (!camera) {
        Log::Error("[InspectionMediaGallery] No camera found for capture");
        co_return;
    }
    Set(capturing, true);
    // Runs on each way out below, so a failed capture or save also lets the next one start.
    const auto done = qScopeGuard([this] { Set(capturing, false); });

    QImage picture;
    {
        const Engine::LayerMask shown = camera->CullingMask();
        if (const auto ui = Engine::Layers::Find(QStringLiteral("UI")))
            camera->SetCullingMask(shown & ~Engine::Layers::Bit(*ui));
        // Ends with this block, so the interface is back before the file is saved. The camera is
        // tested again because it may have gone during the await.
        const auto restore = qScopeGuard([&] {
            if (camera)
                camera->SetCullingMask(shown);
        });
        picture = co_await camera->Capture();
    }

    const QString path = picture.isNull() ? QString() : co_await InspectionPhotoFile::SaveAsync(picture);
    if (path.isEmpty()) {
        Log::Error("[InspectionMediaGallery] Photo capture failed: {0}",
                   picture.isNull() ? "the view gave no picture" : "the photo could not be saved");
        co_return NotifyNegative("Photo Failed", "Could not capture photo");
    }
    AddLocalPhoto(path, picture);
    Log::Info("[InspectionMediaGallery] Photo captured: {0}", path);
}

void InspectionMediaGallery::Clear()
{
    // A load still waiting compares this number and drops its list, which would otherwise add
    // cards to a row meant for another finding.
    ++_generation;
    _load.Begin();
    _items.Clear();
    _pendingLocalMedia.clear();
}

Async<> InspectionMediaGallery::LoadFromTaskAsync(QString taskId)
{
    bool parsed = false;
    const quint64 parentId = taskId.toULongLong(&parsed);
    if (taskId.isEmpty() || !parsed)
        co_return;
    // Comes before the request, so photos still being uploaded show without waiting for the
    // answer.
    ShowTaken(_findings[parentId]);
    const int generation = _generation;
    const auto result = co_await TaskRequests::RetrieveTaskAttachments({.Filter = {.ParentID = parentId}});
    if (IsDestroyed() || generation != _generation)
        co_return Log::Info("[InspectionMediaGallery] Dropped the attachments of task {0}", taskId);
    if (!Loaded(result, &TaskAttachmentsResponseData::Attachments, _load, "The finding's photos could not be loaded.",
                {.logPrefix = "[InspectionMediaGallery] Failed to load attachments: ", .keepOverlay = true}))
        co_return;
    Finding& finding = _findings[parentId];
    for (const auto& attachment : result.ResponseData->Attachments->Items) {
        if (attachment.Filetype.compare("image", Qt::CaseInsensitive) != 0 || finding.removed.contains(attachment.Id))
            continue;
        // From now on the list holds a photo taken here; its card stays.
        std::erase_if(finding.taken, [&](const Finding::Taken& taken) { return taken.attachmentId == attachment.Id; });
        if (FindByAttachment(attachment.Id))
            continue;
        auto* item = _items.Add<InspectionMediaItem>();
        item->SetupRemote(attachment);
        // Hidden, not skipped, so that a refused removal has a card to show again.
        if (finding.removing.contains(attachment.Id))
            item->HideWhileRemoved();
    }
    // Only active cards count: if the one photo of a task is being removed, its hidden card leaves
    // this argument true.
    _load.Succeed(
        !_items.Find<InspectionMediaItem>([](const InspectionMediaItem& item) { return item.GetNode()->IsActive(); }));
}

void InspectionMediaGallery::ShowTaken(const Finding& finding)
{
    // The oldest comes first and each card goes to the front, so photos A, B, C end up as C, B, A.
    for (const auto& taken : finding.taken) {
        auto* item = AddTakenCard(taken.path, taken.picture);
        if (taken.attachmentId.isEmpty()) {
            item->ShowUploadLoading(true);
            continue;
        }
        item->MarkUploaded(taken.attachmentId);
        if (finding.removing.contains(taken.attachmentId))
            item->HideWhileRemoved();
    }
}

void InspectionMediaGallery::AddLocalPhoto(const QString& path, const QImage& texture)
{
    AddTakenCard(path, texture);
    // ShowTaken adds its cards without this event, so reopening a finding does not announce its
    // photos as new.
    OnMediaChanged.Raise();
}

InspectionMediaItem* InspectionMediaGallery::AddTakenCard(const QString& path, const QImage& picture)
{
    auto* item = _items.Insert<InspectionMediaItem>(0);
    item->SetupLocal(path, picture, [this](InspectionMediaItem& removed) { HandleRemove(removed); });
    _pendingLocalMedia.push_back(FileIO::CreateMediaResultFromPath(path));
    return item;
}

InspectionMediaItem* InspectionMediaGallery::FindItemByPath(const QString& path) const
{
    return _items.Find<InspectionMediaItem>([&](const InspectionMediaItem& item) { return item.LocalPath == path; });
}

InspectionMediaItem* InspectionMediaGallery::FindByAttachment(const QString& attachmentId) const
{
    // The kept test leaves out cards whose upload is unanswered or was refused, as their id is
    // empty.
    return _items.Find<InspectionMediaItem>(
        [&](const InspectionMediaItem& item) { return item.IsKept() && item.AttachmentId() == attachmentId; });
}

void InspectionMediaGallery::BeginUpload(quint64 taskId, const QString& path)
{
    auto* item = FindItemByPath(path);
    // The record holds its own picture, because the card may be cleared before the answer comes.
    _findings[taskId].taken.push_back({.path = path, .picture = item ? item->LocalImage() : QImage()});
    if (item)
        item->ShowUploadLoading(true);
}

void InspectionMediaGallery::AnswerUpload(quint64 taskId, const QString& path,
                                          const std::optional<QString>& attachmentId)
{
    auto& taken = _findings[taskId].taken;
    const auto entry = std::ranges::find(taken, path, &Finding::Taken::path);
    // An accepted photo stays recorded with its id until a list holds it; a refused one is dropped
    // and does not come back when the finding is reopened.
    if (entry != taken.end() && attachmentId)
        entry->attachmentId = *attachmentId;
    else if (entry != taken.end())
        taken.erase(entry);

    auto* item = FindItemByPath(path);
    if (!item)
        return;
    // A list that came meanwhile may hold the photo already.
    if (attachmentId) {
        // Must come before MarkUploaded: once the local card bears this id, the loop would find
        // and remove that card too.
        while (auto* listed = FindByAttachment(*attachmentId))
            _items.Remove(listed);
    }
    item->MarkUploaded(attachmentId.value_or(QString()));
    item->ShowUploadLoading(false);
}

void InspectionMediaGallery::HandleRemove(InspectionMediaItem& item)
{
    if (!item.IsKept())
        return Forget(item);
    item.HideWhileRemoved();
    OnUploadedPhotoRemoved.Raise(item.AttachmentId());
}

void InspectionMediaGallery::BeginRemoval(quint64 taskId, const QString& attachmentId)
{
    _findings[taskId].removing.insert(attachmentId);
}

void InspectionMediaGallery::AnswerRemoval(quint64 taskId, const QString& attachmentId, SaveOutcome outcome)
{
    Finding& finding = _findings[taskId];
    finding.removing.remove(attachmentId);
    if (outcome == SaveOutcome::Saved) {
        finding.removed.insert(attachmentId);
        std::erase_if(finding.taken, [&](const Finding::Taken& taken) { return taken.attachmentId == attachmentId; });
    }
    auto* item = FindByAttachment(attachmentId);
    if (!item)
        return;
    item->AnswerRemoval(outcome);
    if (!item->IsKept())
        Forget(*item);
}

void InspectionMediaGallery::Forget(InspectionMediaItem& item)
{
    // The path is read before the card is removed, since the item must not be used after that.
    std::erase_if(_pendingLocalMedia, [&](const MediaResult& media) { return media.Path == item.LocalPath; });
    _items.Remove(&item);
    OnMediaChanged.Raise();
}

} // namespace Tillora
