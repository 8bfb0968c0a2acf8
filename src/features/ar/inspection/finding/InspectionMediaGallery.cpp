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
    const auto done = qScopeGuard([this] { Set(capturing, false); });

    QImage picture;
    {
        const Engine::LayerMask shown = camera->CullingMask();
        if (const auto ui = Engine::Layers::Find(QStringLiteral("UI")))
            camera->SetCullingMask(shown & ~Engine::Layers::Bit(*ui));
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
    const int generation = _generation;
    const auto result = co_await TaskRequests::RetrieveTaskAttachments({.Filter = {.ParentID = parentId}});
    if (IsDestroyed() || generation != _generation)
        co_return Log::Info("[InspectionMediaGallery] Dropped the attachments of task {0}", taskId);
    if (!Loaded(result, &TaskAttachmentsResponseData::Attachments, _load, "The finding's photos could not be loaded.",
                {.logPrefix = "[InspectionMediaGallery] Failed to load attachments: ", .keepOverlay = true}))
        co_return;
    for (const auto& attachment : result.ResponseData->Attachments->Items) {
        if (attachment.Filetype.compare("image", Qt::CaseInsensitive) == 0)
            _items.Add<InspectionMediaItem>()->SetupRemote(attachment);
    }
    _load.Succeed(_items.Count() == 0);
}

void InspectionMediaGallery::AddLocalPhoto(const QString& path, const QImage& texture)
{
    auto* item = _items.Insert<InspectionMediaItem>(0);
    item->SetupLocal(path, texture, [this](InspectionMediaItem& removed) { HandleRemove(removed); });
    _pendingLocalMedia.push_back(FileIO::CreateMediaResultFromPath(path));
    OnMediaChanged.Raise();
}

InspectionMediaItem* InspectionMediaGallery::FindItemByPath(const QString& path) const
{
    return _items.Find<InspectionMediaItem>([&](const InspectionMediaItem& item) { return item.LocalPath == path; });
}

void InspectionMediaGallery::HandleRemove(InspectionMediaItem& item)
{
    if (!item.IsKept())
        return Forget(item);
    item.HideWhileRemoved();
    OnUploadedPhotoRemoved.Raise(item.UploadedAttachmentId);
}

void InspectionMediaGallery::AnswerRemoval(const QString& attachmentId, SaveOutcome outcome)
{
    auto* item = _items.Find<InspectionMediaItem>(
        [&](const InspectionMediaItem& shown) { return shown.IsKept() && shown.UploadedAttachmentId == attachmentId; });
    if (!item)
        return;
    item->AnswerRemoval(outcome);
    if (!item->IsKept())
        Forget(*item);
}

void InspectionMediaGallery::Forget(InspectionMediaItem& item)
{
    std::erase_if(_pendingLocalMedia, [&](const MediaResult& media) { return media.Path == item.LocalPath; });
    _items.Remove(&item);
    OnMediaChanged.Raise();
}

} // namespace Tillora
