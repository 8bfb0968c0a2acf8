#include "features/tasks/attachments/ThumbnailCard.h"

#include "core/text/TimeUtils.h"
#include "engine/net/Url.h"

namespace Tillora {

void ThumbnailCard::Setup(const AttachmentData& attachment)
{
    Describe(attachment, TimeUtils::GetTimeAgo(attachment.UpdatedAt));
    if (record.Thumb.isEmpty())
        return Log::Warning("Thumbnail URL is null or empty.");
    Engine::UseHttps(record.Thumb);
    Set(thumbnailUrl, record.Thumb);
}

void ThumbnailCard::SetupFileOrAudioThumbnail(const QString& icon, const AttachmentData& attachment)
{
    Describe(attachment, TimeUtils::GetTimeAgo(attachment.UpdatedAt));
    Set(thumbnailImage, icon);
}

void ThumbnailCard::SetupPendingThumbnail(const AttachmentData& attachment)
{
    Describe(attachment, "Uploading...");
    Set(pending, true);
}

void ThumbnailCard::CommentCardHold() const
{
    Log::Info("im holding the card");
    OnHoldCard.Raise();
}

void ThumbnailCard::Describe(const AttachmentData& attachment, const QString& dateText)
{
    record = attachment;
    Set(fileNameText, attachment.Name);
    Set(uploadDateText, dateText);
}

} // namespace Tillora
