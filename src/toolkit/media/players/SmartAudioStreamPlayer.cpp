/*
 * Adds to the shared stream player what is special to sound: media without audio counts as a
 * failure, and a seek ends in the call that began it, because no video frame is awaited.
 */
#include "toolkit/media/players/SmartAudioStreamPlayer.h"

namespace Tillora {

void SmartAudioStreamPlayer::LoadAndPlayAudio(const QString& pathOrUrl)
{
    if (pathOrUrl.isEmpty())
        return Log::Error("Audio path or URL is null or empty.");
    Open(pathOrUrl);
}

void SmartAudioStreamPlayer::OnPrepareCompleted()
{
    if (!player.HasAudio())
        return Fail("The file holds no sound.");
    OnStreamReadyToPlay.Raise(GetLength());
    Play();
}

void SmartAudioStreamPlayer::HandleError(const QString& message)
{
    Log::Error("AudioClip failed to load data. {0} (Source URL: {1})", message, address);
    OnAudioFailedToPlay.Raise(StatusCodes::FailedToRetrieveFileFromURL);
}

bool SmartAudioStreamPlayer::TrySeek(float seekTime)
{
    if (!player.IsPrepared())
        return false;
    // A seek to 75 s in a sound of 60 s goes to 60.
    BeginSeek(std::clamp(seekTime, 0.0f, GetLength()));
    SeekCompleted();
    return true;
}

} // namespace Tillora
