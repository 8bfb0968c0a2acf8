/*
 * Runs the load, play and seek states that the audio and video players share, on top of one media
 * player. A load first unloads what was there, then opens the new address; the subclass starts
 * playback once it is prepared. A seek goes from `PrepareForSeek` through `BeginSeek` to
 * `SeekCompleted`, and the subclass decides when it is complete.
 */
#include "toolkit/media/players/SmartStreamPlayer.h"

#include "engine/net/Url.h"
#include "toolkit/media/SmartMediaUtils.h"

namespace Tillora {

void SmartStreamPlayer::OnWake()
{
    player.OnPrepared.Add(this, &SmartStreamPlayer::OnPrepareCompleted);
    player.OnError.Add(this, &SmartStreamPlayer::Fail);
    player.OnFinished.Add(this, [this] {
        // Raises `OnStop` once for each run to the end, even if the finish is reported again.
        if (!std::exchange(completed, true))
            OnStop.Raise();
    });
}

void SmartStreamPlayer::OnStart()
{
    if (!examplePathOrUrl.isEmpty())
        LoadAndPlay(examplePathOrUrl);
}

void SmartStreamPlayer::BeginLoad(const QString& loggedAddress)
{
    Unload();
    address = loggedAddress;
    LogLoad();
}

void SmartStreamPlayer::LoadAndPlayUrl(const QString& url)
{
    BeginLoad(Engine::UrlForLog(url));
    player.OpenUrl(url);
}

void SmartStreamPlayer::Open(const QString& pathOrUrl)
{
    if (SmartMediaUtils::PathIsWebUrl(pathOrUrl))
        return LoadAndPlayUrl(pathOrUrl);
    BeginLoad(pathOrUrl);
    player.OpenFile(pathOrUrl);
}

void SmartStreamPlayer::Unload()
{
    player.Close();
    // Cleared before `SeekCompleted`, which would otherwise try to play on. That call still tells
    // the controls that a running seek is over.
    completed = shouldPlayAfterSeek = false;
    SeekCompleted();
}

void SmartStreamPlayer::Fail(const QString& message)
{
    // `Unload` leaves `address` alone, so `HandleError` can still log it.
    Unload();
    HandleError(message);
    OnStreamFailed.Raise();
}

void SmartStreamPlayer::Play()
{
    if (isSeeking || !player.IsPrepared() || IsPlaying())
        return;
    // Media that has run to its end starts again from 0.
    if (std::exchange(completed, false))
        player.Seek(0);
    player.Play();
    OnPlay.Raise();
}

void SmartStreamPlayer::Pause()
{
    if (isSeeking || !IsPlaying())
        return;
    player.Pause();
    OnPause.Raise();
}

void SmartStreamPlayer::Stop()
{
    if (!player.IsPrepared())
        return;
    player.Stop();
    shouldPlayAfterSeek = false;
    SeekCompleted();
    OnStop.Raise();
}

// Media that has ended counts as playing here, so dragging back from the end plays on.
void SmartStreamPlayer::PrepareForSeek()
{
    // A seek that is still running has paused the player itself.
    shouldPlayAfterSeek = IsPlaying() || completed || (isSeeking && shouldPlayAfterSeek);
    Pause();
}

void SmartStreamPlayer::BeginSeek(float time)
{
    isSeeking = true;
    completed = false;
    seekTimeToSet = time;
    OnSeekStarted.Raise();
    player.Seek(time);
}

void SmartStreamPlayer::SeekCompleted()
{
    // Callers need not know whether a seek is running: only the first call after `BeginSeek` has
    // an effect. The flag must also be down before `Play`, which refuses during a seek.
    if (!std::exchange(isSeeking, false))
        return;
    if (std::exchange(shouldPlayAfterSeek, false))
        Play();
    OnSeekCompleted.Raise(seekTimeToSet);
}

} // namespace Tillora
