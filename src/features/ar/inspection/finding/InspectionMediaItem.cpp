/*
 * Holds the state of one photo card, filled either by SetupLocal with a picture and a remove
 * handler or by SetupRemote with an attachment whose thumbnail is loaded by URL. MarkUploaded
 * turns a local card into one that the backend keeps, without giving it a remote attachment.
 * Remove only calls the handler; its owner decides whether the card is dropped or hidden until
 * AnswerRemoval.
 */
#include "features/ar/inspection/finding/InspectionMediaItem.h"

#include "toolkit/media/viewer/MediaViewerGlobalManager.h"

#include <QFileInfo>

namespace Tillora {

namespace {

QString ThumbnailUrlOf(const AttachmentData& attachment)
{
    // The first address that is set wins: with an empty Thumb and a filled Optimized, Optimized is
    // used.
    for (const QString* url : {&attachment.Thumb, &attachment.Optimized, &attachment.Source}) {
        if (!url->isEmpty())
            return *url;
    }
    return {};
}

} // namespace

void InspectionMediaItem::OnWake()
{
    EnsureViewer();
}

SmartImageViewer& InspectionMediaItem::EnsureViewer()
{
    // Returning early keeps the two handlers below from being added again on each call.
    if (thumbnailViewer)
        return *thumbnailViewer;
    thumbnailViewer = GetNode()->GetOrAddComponent<SmartImageViewer>();
    thumbnailViewer->OnImageOpenedSuccessfully.Add(this, &InspectionMediaItem::StopSpinner);
    thumbnailViewer->OnImageFailedToOpen.Add(this, [this](StatusCodes status) {
        Log::Warning("[InspectionMediaItem] Failed to load thumbnail: status {0}", static_cast<int>(status));
        StopSpinner();
    });
    return *thumbnailViewer;
}

void InspectionMediaItem::SetupLocal(const QString& path, const QImage& texture, RemoveHandler onRemove)
{
    LocalPath = path;
    _onRemove = std::move(onRemove);
    _localTexture = texture;
    Set(spinning, false);
    Set(removable, true);
    emit changed();
}

void InspectionMediaItem::SetupRemote(const AttachmentData& attachment)
{
    SmartImageViewer& viewer = EnsureViewer();
    _remoteAttachment = attachment;
    kept.Set(true);
    LocalPath.clear();
    Set(removable, false);
    const QString url = ThumbnailUrlOf(attachment);
    // Without an address no load starts, and nothing would stop the spinner.
    Set(spinning, !url.isEmpty());
    emit changed();
    if (!url.isEmpty())
        viewer.LoadImageFromUrl(url); // may fail at once, which stops the spinner
}

void InspectionMediaItem::ShowUploadLoading(bool show)
{
    Set(spinning, show);
    Set(removable, !show);
}

void InspectionMediaItem::Click() const
{
    const auto viewer = MediaViewerGlobalManager::Instance;
    if (!viewer)
        return;
    if (_remoteAttachment)
        viewer->OpenImageViewer(*_remoteAttachment, std::nullopt);
    else if (!_localTexture.isNull())
        viewer->OpenImageViewerFromTexture(_localTexture, LocalPath);
}

void InspectionMediaItem::Remove()
{
    // SetupRemote sets no handler, and an upload in progress clears removable, so in both cases
    // nothing happens.
    if (removable && _onRemove)
        _onRemove(*this);
}

void InspectionMediaItem::MarkUploaded(const QString& attachmentId)
{
    UploadedAttachmentId = attachmentId;
    // An empty id means the upload was not accepted.
    kept.Set(!attachmentId.isEmpty());
}

void InspectionMediaItem::AnswerRemoval(SaveOutcome outcome)
{
    if (const auto shown = kept.Answer(outcome, false, GetNode()->IsActive()))
        SetNodeActive(*shown);
}

QString InspectionMediaItem::Name() const
{
    return _remoteAttachment ? _remoteAttachment->Name : QFileInfo(LocalPath).fileName();
}

} // namespace Tillora
