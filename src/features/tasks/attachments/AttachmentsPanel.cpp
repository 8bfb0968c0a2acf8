/*
 * Keeps the cards of the open task's attachments in step with the task events while the panel is
 * open. Opening subscribes to the events and then asks for the list; the answer builds the cards
 * from the pending uploads, the ready items of the page and whatever became ready in between.
 * Later events add, replace or remove single cards, which are found by attachment id. Events for
 * another task are dropped by comparing their id with `currentTaskId`. Closing cancels the
 * subscriptions and empties the cards.
 */
#include "features/tasks/attachments/AttachmentsPanel.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "core/files/FileDownloader.h"
#include "engine/net/Url.h"
#include "features/tasks/attachments/AttachmentStateTrackingManager.h"
#include "features/tasks/attachments/ThumbnailCard.h"
#include "features/tasks/details/TaskDetailsPage.h"
#include "toolkit/media/viewer/MediaViewerGlobalManager.h"

namespace Tillora {

namespace {

bool IsReady(const AttachmentData& attachment)
{
    return attachment.Status == "ready";
}

} // namespace

void AttachmentsPanel::OnSliding(bool opening)
{
    Log::Info("{0} Attachments Panel with panel open {1}", opening ? "Opening" : "Closing", opening ? "False" : "True");
}

void AttachmentsPanel::OnOpened()
{
    // The handlers compare against this id, so it is set before they are added and before the list
    // is asked for.
    currentTaskId = taskDetailsPage->GetSelectedTaskID();
    auto& events = Bus().TaskEvents;
    handlers = {
        events.RetrieveTaskAttachmentsCompleted.Add(this, &AttachmentsPanel::InitializeAttachmentsPage),
        events.OnAttachmentUploadStarted.Add(this, &AttachmentsPanel::HandleAttachmentUploadStarted),
        events.OnAttachmentUpdated.Add(this, &AttachmentsPanel::HandleAttachmentStateUpdated),
        events.OnDeleteAttachmentFromPanelRequest.Add(this, &AttachmentsPanel::DeleteAttachment),
        events.OnDeleteAttachmentComplete.Add(this, &AttachmentsPanel::RemoveMediaOnDelete),
        events.OnDownloadAttachmentFromPanelRequest.Add(this, &AttachmentsPanel::DownloadAttachment),
    };
    if (const auto uploads = AttachmentStateTrackingManager::Instance)
        handlers.push_back(uploads->OnUploadFailed.Add(this, &AttachmentsPanel::RemoveCard));
    Load()->Begin();
    // No list is asked for with id 0, the value that the field starts with.
    if (currentTaskId != 0)
        events.RetrieveTaskAttachments.Raise(currentTaskId, true);
}

void AttachmentsPanel::OnClosed()
{
    // `std::exchange` empties the member first, so the loop runs over a list that nothing else can
    // reach.
    for (const auto& handler : std::exchange(handlers, {}))
        handler.Cancel();
    thumbnailCardContainer.Clear();
    readyBeforeList.clear();
    Load()->Begin();
    Set(loaded, false);
}

void AttachmentsPanel::InitializeAttachmentsPage(quint64 parentId, const Paginatable<AttachmentData>& page)
{
    if (parentId != currentTaskId)
        return;
    const auto& pending = Data().PendingAttachments[parentId];
    std::vector<AttachmentData> records(pending.begin(), pending.end());
    // Items of the page that are not ready are left out: unfinished uploads come from the pending
    // ones alone.
    std::ranges::copy_if(page.Items, std::back_inserter(records), IsReady);
    std::ranges::copy(std::exchange(readyBeforeList, {}), std::back_inserter(records));
    // Descending order of the pair puts what is not ready first, then the latest. A pending record
    // of 10:00 with ready ones of 9:00 and 11:00 gives 10:00, 11:00, 9:00.
    std::ranges::stable_sort(records, std::greater(),
                             [](const auto& record) { return std::pair(!IsReady(record), record.CreatedAt); });

    // `Count()` is the place after the last card, so the sorted order is kept and a skipped record
    // leaves no gap.
    thumbnailCardContainer.Reset([&] {
        for (const auto& record : records)
            CreateAndDisplayThumbnailCard(record, thumbnailCardContainer.Count());
    });
    // Cards are counted, not records: a list whose records were all skipped counts as empty.
    Load()->Succeed(thumbnailCardContainer.Count() == 0);
    Set(loaded, true);
}

void AttachmentsPanel::CreateAndDisplayThumbnailCard(const AttachmentData& attachment, int position)
{
    // An id gets one card, so a file that is both in the page and in `readyBeforeList` is shown
    // once. Without an id, a card could not be told from others later.
    if (attachment.Id.isEmpty() || CardOf(attachment.Id))
        return;
    auto* card = thumbnailCardContainer.Insert<ThumbnailCard>(position);
    if (!SetupCard(*card, attachment)) {
        Log::Warning("Unsupported file type: {0}", attachment.Filetype);
        return thumbnailCardContainer.Remove(card);
    }
    card->OnHoldCard.Add(this, [this, card] { HandleHoldCard(card->Attachment()); });
}

bool AttachmentsPanel::SetupCard(ThumbnailCard& card, const AttachmentData& attachment)
{
    using Viewer = MediaViewerGlobalManager;
    // The click comes after this call has returned, so the handler holds its own copy of the
    // attachment. The task id is read at the click.
    const auto openWith = [&](auto open) {
        card.OnClick.Add(this, [=, this] { ((*Viewer::Instance).*open)(attachment, currentTaskId); });
    };

    const QString& type = attachment.Filetype;
    // Asked before the type: a pending file of an unsupported type still gets a card, and loses it
    // when the ready update builds the card anew.
    if (!IsReady(attachment)) {
        card.SetupPendingThumbnail(attachment);
    } else if (type == "document") {
        card.SetupFileOrAudioThumbnail(fileIcon, attachment);
    } else if (type == "image" || type == "video") {
        card.Setup(attachment);
        // `IsVideo` reads the record that `Setup` has just stored, so the two cannot change
        // places.
        openWith(card.IsVideo() ? &Viewer::OpenVideoViewer : &Viewer::OpenImageViewer);
    } else if (type == "audio") {
        card.SetupFileOrAudioThumbnail(audioIcon, attachment);
        openWith(&Viewer::OpenAudioViewer);
    } else {
        return false;
    }
    return true;
}

ThumbnailCard* AttachmentsPanel::CardOf(const QString& attachmentId) const
{
    return thumbnailCardContainer.Find<ThumbnailCard>(
        [&](const ThumbnailCard& card) { return card.Attachment().Id == attachmentId; });
}

void AttachmentsPanel::HandleAttachmentUploadStarted(quint64 parentId, const AttachmentData& pendingAttachment)
{
    if (parentId != currentTaskId)
        return;
    // A new upload goes to the front, where the sorting of the list would also put unfinished
    // ones.
    CreateAndDisplayThumbnailCard(pendingAttachment, 0);
    emit uploadAdded();
}

void AttachmentsPanel::HandleAttachmentStateUpdated(quint64 parentId, const AttachmentData& updatedAttachment)
{
    if (parentId != currentTaskId)
        return;
    if (!loaded)
        readyBeforeList.push_back(updatedAttachment);
    // The card is built anew, since a pending one has no click handler. Its position is read
    // before the removal, so that the new card takes the same place. An update without a card adds
    // none.
    if (const auto* card = CardOf(updatedAttachment.Id)) {
        const int position = thumbnailCardContainer.IndexOf(card);
        thumbnailCardContainer.Remove(card);
        CreateAndDisplayThumbnailCard(updatedAttachment, position);
    }
}

void AttachmentsPanel::RemoveMediaOnDelete(bool isDeleted, const QString& attachmentId, quint64 parentId)
{
    if (isDeleted)
        RemoveCard(parentId, attachmentId);
}

void AttachmentsPanel::RemoveCard(quint64 parentId, const QString& attachmentId)
{
    if (parentId == currentTaskId)
        thumbnailCardContainer.Remove(CardOf(attachmentId));
}

void AttachmentsPanel::HandleHoldCard(const AttachmentData& attachment)
{
    // The sheet's delete and download requests name no attachment, so they act on this selection;
    // it has to be stored before the sheet opens.
    selectedAttachmentData = attachment;
    emit changed();
    popupController->StartShowPopup(mediaOptionsContentPanel);
}

void AttachmentsPanel::DeleteAttachment() const
{
    // This only asks for the deletion. The card stays until `RemoveMediaOnDelete` hears that it
    // succeeded.
    Bus().TaskEvents.OnDeleteAttachment.Raise(selectedAttachmentData.Id, currentTaskId);
}

void AttachmentsPanel::DownloadAttachment()
{
    Engine::UseHttps(selectedAttachmentData.Source);
    FileDownloader::Instance->StartDownload(selectedAttachmentData.Source);
}

} // namespace Tillora
