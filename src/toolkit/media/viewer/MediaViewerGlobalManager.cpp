/*
 * Shows one image, video or sound at a time in its panel and handles delete and download requests
 * for it. An open closes what was there, records the selection, activates the panel and only then
 * starts the load. The viewers' events end the spinner and set either `ready` or `failure`. The
 * selection is an attachment or a local file, and that decides what delete and download can do.
 */
#include "toolkit/media/viewer/MediaViewerGlobalManager.h"

#include "core/AppGlobals.h"
#include "core/EventBus.h"
#include "core/files/FileDownloader.h"
#include "engine/net/Url.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

// A full turn takes 4 seconds; at 60 frames a second, each frame adds 1.5 degrees.
constexpr qreal SpinnerDegreesPerSecond = 90;

} // namespace

Ref<MediaViewerGlobalManager> MediaViewerGlobalManager::Instance;

void MediaViewerGlobalManager::OnWake()
{
    if (ClaimInstance(Instance))
        ClosePanels();
}

void MediaViewerGlobalManager::OnEnable()
{
    Listen(imageViewer->OnImageOpenedSuccessfully, &MediaViewerGlobalManager::ShowMedia);
    Listen(videoViewer->OnStreamReadyToPlay, &MediaViewerGlobalManager::ShowMedia);
    Listen(audioViewer->OnStreamReadyToPlay, &MediaViewerGlobalManager::ShowMedia);
    Listen(imageViewer->OnImageFailedToOpen, [this] { ShowFailure("The image could not be loaded."); });
    Listen(videoViewer->OnStreamFailed, [this] { ShowFailure("The video could not be played."); });
    Listen(audioViewer->OnStreamFailed, [this] { ShowFailure("The audio could not be played."); });

    auto& events = Bus().TaskEvents;
    Listen(events.OnDeleteAttachmentRequest, &MediaViewerGlobalManager::DeleteAttachment);
    Listen(events.OnDownloadAttachmentRequest, &MediaViewerGlobalManager::DownloadAttachment);
    Listen(events.OnDeleteAttachmentComplete, &MediaViewerGlobalManager::ClosePanelsOnDelete);
}

void MediaViewerGlobalManager::OpenImageViewer(const AttachmentData& imageData, std::optional<quint64> parentId)
{
    if (imageData.Optimized.isEmpty())
        return Log::Warning("Image URL is null or empty.");
    // `Open` runs before the load starts. The other way round, its `ClosePanels` would clear the
    // viewer and cancel the new load.
    imageViewer->LoadImageFromUrl(Open(*imagePanel, imageData, parentId));
}

void MediaViewerGlobalManager::OpenVideoViewer(const AttachmentData& videoData, std::optional<quint64> parentId)
{
    if (videoData.Optimized.isEmpty())
        return Log::Warning("Video URL is null or empty.");
    videoViewer->LoadAndPlayUrl(Open(*videoPanel, videoData, parentId));
}

void MediaViewerGlobalManager::OpenAudioViewer(const AttachmentData& audioData, std::optional<quint64> parentId)
{
    if (audioData.Optimized.isEmpty())
        return Log::Warning("Audio URL is null or empty.");
    audioViewer->LoadAndPlayUrl(Open(*audioPanel, audioData, parentId));
}

// The attachment is a copy, so the change to its address does not reach the caller's data. The
// returned address is the changed one.
QString MediaViewerGlobalManager::Open(Panel& panel, AttachmentData attachment, std::optional<quint64> parentId)
{
    ClosePanels(); // what is on screen must be what Delete acts on
    Engine::UseHttps(attachment.Optimized);
    selectedAttachmentData = attachment;
    selectedMediaParentId = parentId;
    selectedFile.clear();
    emit changed();
    panel.SetActive(true);
    ShowLoadingIcon();
    return attachment.Optimized;
}

void MediaViewerGlobalManager::OpenImageViewerFromTexture(const QImage& texture, const QString& file)
{
    if (texture.isNull())
        return;
    ClosePanels();
    // Without a parent id, a delete request is answered with a notice, and a download saves
    // `selectedFile` instead.
    selectedAttachmentData.reset();
    selectedMediaParentId.reset();
    selectedFile = file;
    emit changed();
    imagePanel->SetActive(true);
    imageViewer->Show(texture);
    // `Show` raises no event, so the ready state is set by hand.
    ShowMedia();
}

void MediaViewerGlobalManager::ClosePanels()
{
    HideLoadingIcon();
    // The image viewer loads even while inactive, so hiding its panel would not end a load.
    imageViewer->Clear();
    for (const auto& panel : {imagePanel, videoPanel, audioPanel})
        panel->SetActive(false); // which unloads its player
    Set(ready, false);
    Set(failure, {});
    // Also emitted on each open, because that closes the panels first; a listener cannot take it
    // to mean that the viewer stays closed.
    emit closed();
}

void MediaViewerGlobalManager::ShowMedia()
{
    HideLoadingIcon();
    Set(ready, true);
}

void MediaViewerGlobalManager::ShowFailure(const QString& message)
{
    HideLoadingIcon();
    // A stream can break off after it was ready, so the flag has to be taken back.
    Set(ready, false);
    Set(failure, message);
    NotifyNegative("Request Error", message);
}

void MediaViewerGlobalManager::ShowLoadingIcon()
{
    loadingIcon->setVisible(true);
    loadingRoutine = StartRoutine(RotateLoadingIcon());
}

void MediaViewerGlobalManager::HideLoadingIcon()
{
    // The routine loops without an end of its own and is stopped here, before the angle is reset
    // for the next use.
    loadingRoutine.Stop();
    loadingIcon->setVisible(false);
    loadingIcon->setRotation(0);
}

Routine MediaViewerGlobalManager::RotateLoadingIcon()
{
    while (true) {
        co_await NextFrame();
        loadingIcon->setRotation(loadingIcon->rotation() + SpinnerDegreesPerSecond * Clock::DeltaTime());
    }
}

void MediaViewerGlobalManager::DeleteAttachment()
{
    // `Open` sets the attachment together with the parent id, and a picture from memory resets
    // both. A parent id therefore means that the attachment below exists.
    if (!selectedMediaParentId)
        return NotifyInfo("Not available", "Can't delete attachment set for the current operation.");
    // Copies, so that a listener that opens other media during the event does not change its
    // arguments.
    const QString attachmentId = selectedAttachmentData->Id;
    const quint64 parentId = *selectedMediaParentId;
    Bus().TaskEvents.OnDeleteAttachment.Raise(attachmentId, parentId);
}

void MediaViewerGlobalManager::ClosePanelsOnDelete(bool isDeleted, const QString&, quint64)
{
    // After a failed deletion the media stays open.
    if (isDeleted)
        ClosePanels();
}

void MediaViewerGlobalManager::DownloadAttachment()
{
    if (!selectedAttachmentData) {
        if (!selectedFile.isEmpty())
            FileDownloader::Instance->SaveFile(selectedFile);
        return;
    }
    // The download takes `Source`, while the viewers show `Optimized`. `Open` adjusted only the
    // latter, so the scheme is dealt with here.
    Engine::UseHttps(selectedAttachmentData->Source);
    FileDownloader::Instance->StartDownload(selectedAttachmentData->Source);
}

} // namespace Tillora
