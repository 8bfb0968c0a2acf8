/*
 * Drives one media card between spinner, thumbnail and icon. `OnWake` has to come first, as it
 * sets the viewer that both setup methods use. `Setup` starts the spinner and a load, and either
 * outcome of the load stops the spinner again. An icon needs no load, so it clears the viewer and
 * stops the spinner directly.
 */
#include "features/ar/procedures/ThumbnailCardSteps.h"

#include "engine/net/Url.h"

namespace Tillora {

void ThumbnailCardSteps::OnWake()
{
    Set(thumbnailImageViewer, GetNode()->GetOrAddComponent<SmartImageViewer>());
    thumbnailImageViewer->OnImageOpenedSuccessfully.Add(this, &ThumbnailCardSteps::StopSpinner);
    thumbnailImageViewer->OnImageFailedToOpen.Add(this, [this](StatusCodes) { StopSpinner(); });
}

void ThumbnailCardSteps::Setup(AttachmentData& attachment)
{
    Set(name, attachment.Name);
    if (attachment.Thumb.isEmpty())
        return Log::Warning("Thumbnail URL is null or empty.");
    if (attachment.Thumb.startsWith("http://"))
        attachment.Thumb.replace("http://", "https://");
    Log::Info("Calling load image {0}", Engine::UrlForLog(attachment.Thumb));
    StartSpinner(); // first, since a load can fail at once
    thumbnailImageViewer->LoadImageFromUrl(attachment.Thumb);
}

void ThumbnailCardSteps::SetupFileOrAudioThumbnail(const QString& icon, const AttachmentData& attachment)
{
    Set(name, attachment.Name);
    if (icon.isEmpty())
        return Log::Warning("Texture is null.");
    thumbnailImageViewer->Clear();
    Set(thumbnailImage, icon);
    StopSpinner();
}

void ThumbnailCardSteps::CommentCardHold()
{
    Log::Info("im holding the card");
    OnHoldCard.Raise();
}

void ThumbnailCardSteps::StartSpinner()
{
    // Ends a routine that is still running; two at once would turn the spinner at double speed.
    StopSpinner();
    Set(spinning, true);
    spinner = StartRoutine(Spin());
}

void ThumbnailCardSteps::StopSpinner()
{
    spinner.Stop();
    Set(spinning, false);
    Set(spinnerAngle, 0);
}

Routine ThumbnailCardSteps::Spin()
{
    for (;;) {
        co_await NextFrame();
        // A quarter turn per second, independent of the frame rate. The remainder keeps its sign,
        // so -361 becomes -1.
        Set(spinnerAngle, std::fmod(spinnerAngle - 90 * Clock::DeltaTime(), 360.0F));
    }
}

} // namespace Tillora
