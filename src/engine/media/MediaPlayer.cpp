/*
 * Plays one medium at a time through a QMediaPlayer, moving from Empty to Preparing to Prepared.
 * `OpenUrl` downloads to a temporary folder and then meets `OpenFile` in `Prepare`; `HandleStatus`
 * completes the load once Qt reports it. Each load has its own cancellation and listener, which
 * `Close` retires, so that late results of an earlier load change nothing.
 */
#include "engine/media/MediaPlayer.h"

#include "engine/device/DataPaths.h"
#include "engine/net/Http.h"
#include "engine/runtime/Clock.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

namespace Engine {
namespace {

// 2 GiB, or 2,147,483,648 bytes, which is one more than an int can hold; hence the cast.
constexpr qint64 LargestFile = qint64(2) << 30;
// Counted from `Prepare`, so the time of a download is not part of it.
constexpr double PrepareSeconds = 30;

} // namespace

MediaPlayer::MediaPlayer() = default;

MediaPlayer::~MediaPlayer()
{
    Close();
}

void MediaPlayer::OpenUrl(const QString& url)
{
    Close();
    folder = std::make_unique<QTemporaryDir>(DataPaths::Temporary() + "/media-XXXXXX");
    if (folder->isValid())
        Fetch(this, url, load);
    else
        Fail(folder->errorString());
}

void MediaPlayer::OpenFile(const QString& path)
{
    Close();
    // A relative path would not make a complete file URL.
    Prepare(QFileInfo(path).absoluteFilePath());
}

void MediaPlayer::Close()
{
    state = State::Empty;
    // Goes before the source is cleared, so that the signals this sets off do not reach the
    // handlers.
    listener.reset();
    // `load` is fresh before the old one is cancelled, and the copies held by `Fetch` and
    // `GiveUpLater` stay cancelled for good.
    std::exchange(load, {}).Cancel();
    if (player)
        player->setSource({});
    // Deletes the download, so it comes after the player has let go of the file.
    folder.reset();
}

Async<> MediaPlayer::Fetch(Ref<MediaPlayer> self, QString url, Cancellation attempt)
{
    const QString path = self->folder->filePath("media");
    const auto response =
        co_await HttpClient().Send({.url = url, .saveTo = path, .maxBytes = LargestFile, .cancellation = attempt});
    // `Close` may have run during the wait, and `self` may already be busy with another load.
    if (attempt.IsCancelled())
        co_return;
    if (response.IsSuccess())
        self->Prepare(path);
    else
        self->Fail(response.error);
}

Async<> MediaPlayer::GiveUpLater(Ref<MediaPlayer> self, Cancellation attempt)
{
    co_await RealSeconds(PrepareSeconds);
    // Nothing stops this timer when a load succeeds, so it checks on waking: a cancelled attempt
    // was closed or replaced, and a state other than Preparing means that it is settled.
    if (!attempt.IsCancelled() && self->state == State::Preparing)
        self->Fail("The media could not be opened in time.");
}

void MediaPlayer::Prepare(const QString& path)
{
    if (!player) {
        output = std::make_unique<QAudioOutput>();
        // Volume and muting can be set before there is an output, so the stored values are applied
        // here.
        output->setVolume(volume);
        output->setMuted(muted);
        player = std::make_unique<QMediaPlayer>();
        player->setAudioOutput(output.get());
    }
    player->setVideoSink(sink);

    // Queued, because the handlers call back into the player.
    listener = std::make_unique<QObject>();
    connect(
        player.get(), &QMediaPlayer::mediaStatusChanged, listener.get(), [this] { HandleStatus(); },
        Qt::QueuedConnection);
    connect(
        player.get(), &QMediaPlayer::errorOccurred, listener.get(),
        [this](auto, const QString& message) { Fail(message); }, Qt::QueuedConnection);
    if (sink) {
        connect(
            sink, &QVideoSink::videoFrameChanged, listener.get(),
            [this](const QVideoFrame& frame) {
                if (frame.isValid())
                    OnFrame.Raise(frame.size(), frame.rotationAngle());
            },
            Qt::QueuedConnection);
    }

    state = State::Preparing;
    player->setSource(QUrl::fromLocalFile(path));
    GiveUpLater(this, load);
}

void MediaPlayer::HandleStatus()
{
    // The signal was queued, so the status is asked for anew rather than taken from it.
    const auto status = player->mediaStatus();
    if (state == State::Prepared && status == QMediaPlayer::EndOfMedia) {
        OnFinished.Raise();
    } else if (state == State::Preparing && status == QMediaPlayer::LoadedMedia) {
        // Must come before the checks below: `HasAudio` and `HasVideo` are false in any state but
        // Prepared.
        state = State::Prepared;
        if (HasAudio() || HasVideo())
            OnPrepared.Raise();
        else
            Fail("The file holds nothing to play.");
    }
}

void MediaPlayer::Fail(const QString& message)
{
    // Closes before the event, so that a handler can open something else without having it closed
    // again.
    Close();
    OnError.Raise(message);
}

bool MediaPlayer::IsPlaying() const
{
    return IsPrepared() && player->playbackState() == QMediaPlayer::PlayingState;
}

bool MediaPlayer::HasAudio() const
{
    return IsPrepared() && player->hasAudio();
}

bool MediaPlayer::HasVideo() const
{
    return IsPrepared() && player->hasVideo();
}

double MediaPlayer::Length() const
{
    // Qt counts in milliseconds, so 2500 gives 2.5; a negative duration counts as 0.
    return IsPrepared() ? std::max(0.0, player->duration() / 1000.0) : 0;
}

double MediaPlayer::Time() const
{
    return IsPrepared() ? player->position() / 1000.0 : 0;
}

void MediaPlayer::Play()
{
    if (IsPrepared())
        player->play();
}

void MediaPlayer::Pause()
{
    if (IsPrepared())
        player->pause();
}

void MediaPlayer::Stop()
{
    if (IsPrepared())
        player->stop();
}

void MediaPlayer::Seek(double time)
{
    if (!IsPrepared())
        return;
    if (player->playbackState() == QMediaPlayer::StoppedState)
        player->pause(); // else the next play would rewind
    player->setPosition(std::llround(time * 1000));
}

void MediaPlayer::SetVolume(float value)
{
    volume = std::clamp(value, 0.0f, 1.0f);
    if (output)
        output->setVolume(volume);
}

void MediaPlayer::SetMuted(bool value)
{
    muted = value;
    if (output)
        output->setMuted(muted);
}

void MediaPlayer::SetVideoSink(QVideoSink* value)
{
    sink = value;
}

} // namespace Engine
