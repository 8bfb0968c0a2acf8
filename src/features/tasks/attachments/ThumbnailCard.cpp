/*
 * Fills the card in one of three ways: with a thumbnail, with an icon, or as an upload under way.
 * Each copies the attachment into the card first, as the later steps read that copy.
 */
#include "features/tasks/attachments/ThumbnailCard.h"

#include "core/TimeWatch.h"
#include "core/text/TimeUtils.h"
#include "engine/net/Url.h"

namespace Tillora {

void ThumbnailCard::Setup(const AttachmentData& attachment)
{
    Describe(attachment);
    ShowAge();
    if (record.Thumb.isEmpty())
        return Log::Warning("Thumbnail URL is null or empty.");
    Engine::UseHttps(record.Thumb);
    Set(thumbnailUrl, record.Thumb);
}

void ThumbnailCard::SetupFileOrAudioThumbnail(const QString& icon, const AttachmentData& attachment)
{
    Describe(attachment);
    ShowAge();
    Set(thumbnailImage, icon);
}

void ThumbnailCard::SetupPendingThumbnail(const AttachmentData& attachment)
{
    Describe(attachment);
    // A watch left running from an earlier setup would write an age over the text set next.
    TimeWatch::StopOn(*this);
    Set(uploadDateText, "Uploading...");
    Set(pending, true);
}

void ThumbnailCard::CommentCardHold() const
{
    Log::Info("im holding the card");
    OnHoldCard.Raise();
}

void ThumbnailCard::Describe(const AttachmentData& attachment)
{
    record = attachment;
    Set(fileNameText, attachment.Name);
}

void ThumbnailCard::ShowAge()
{
    // The time is read from `record` at each call, so `Describe` has to come first.
    TimeWatch::Of(*this).Watch([this] { Set(uploadDateText, TimeUtils::GetTimeAgo(record.UpdatedAt)); });
}

} // namespace Tillora
