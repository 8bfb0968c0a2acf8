/*
 * Adds the picture to the shared stream player. The output item stays hidden until the first frame
 * with a size arrives, which also sets the aspect ratio. A frame is what completes a seek, with a
 * timer for the case that none comes.
 */
#include "toolkit/media/players/SmartVideoStreamPlayer.h"

#include "toolkit/media/SmartMediaUtils.h"

#include <QFileInfo>
#include <QVideoSink>

namespace Tillora {
namespace {

constexpr double LongestSeek = 1.5; // no frame follows a seek to the very end

} // namespace

void SmartVideoStreamPlayer::OnWake()
{
    SmartStreamPlayer::OnWake();
    player.SetVideoSink(rawImage->property("videoSink").value<QVideoSink*>());
    player.OnFrame.Add(this, &SmartVideoStreamPlayer::ShowFrame);
    ClearDisplay();
}

void SmartVideoStreamPlayer::LoadAndPlayVideo(const QString& pathOrUrl)
{
    if (pathOrUrl.isEmpty())
        return Log::Error("Video path is null or empty.");
    if (SmartMediaUtils::PathIsWebUrl(pathOrUrl) || QFileInfo(pathOrUrl).isFile())
        return Open(pathOrUrl);
    // No load has begun for a missing file, so the address is set by hand for the log in
    // `HandleError`. `Fail` then unloads the video before it.
    address = pathOrUrl;
    Log::Error("Video file not found at path: {0}", pathOrUrl);
    Fail("File not found: " + pathOrUrl);
}

void SmartVideoStreamPlayer::Unload()
{
    SmartStreamPlayer::Unload();
    ClearDisplay();
}

void SmartVideoStreamPlayer::ClearDisplay()
{
    // Forgetting the size makes the first frame of the next video count as a change, even at equal
    // size, so the output is shown again.
    frameSize = {};
    if (rawImage)
        rawImage->setVisible(false);
}

void SmartVideoStreamPlayer::OnPrepareCompleted()
{
    if (!player.HasVideo())
        Log::Warning("Video dimensions reported as zero after prepare. Cannot set aspect ratio correctly.");
    OnStreamReadyToPlay.Raise(GetLength());
    // Started directly, so `OnPlay` is not raised; listeners learn of the start from the event
    // above.
    player.Play();
}

void SmartVideoStreamPlayer::ShowFrame(QSize size, int rotation)
{
    if (std::exchange(frameSize, size) != size && !size.isEmpty()) {
        if (rotation != 0)
            Log::Info("Video Rotation Metadata Found: {0} degrees. Applying correction: {1} degrees.", rotation,
                      -rotation);
        // A 1920x1080 frame with rotation 90 becomes 1080x1920, a ratio of 0.5625. Rotation 180
        // keeps the sides as they are.
        const QSizeF upright = rotation % 180 == 0 ? size : size.transposed();
        aspectRatioFiter->SetAspectRatio(upright.width() / upright.height());
        rawImage->setVisible(true);
    }
    // Runs for every frame, and does nothing unless a seek is pending.
    SeekCompleted();
}

void SmartVideoStreamPlayer::HandleError(const QString& message)
{
    Log::Error("VideoPlayer Error: {0} (Source URL: {1})", message, address);
}

void SmartVideoStreamPlayer::Stop()
{
    // Paused media ignores a stop here, while the base class stops whatever is prepared.
    if (IsPlaying())
        SmartStreamPlayer::Stop();
}

bool SmartVideoStreamPlayer::TrySeek(float seekTime)
{
    if (!player.IsPrepared())
        return false;
    if (GetLength() <= 0) {
        Log::Warning("VideoPlayer cannot set time currently (may still be buffering).");
        return false;
    }
    BeginSeek(seekTime);
    // The timer of an earlier seek would end this one too soon. If a frame arrives first, the new
    // timer later finds no seek and does nothing.
    seekWatch.Stop();
    seekWatch = After(LongestSeek, [this] { SeekCompleted(); });
    return true;
}

} // namespace Tillora
