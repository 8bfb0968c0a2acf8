#pragma once

#include "engine/media/MediaPlayer.h"
#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// What the video and the audio player share, and all that their controls know of them. Times are in seconds.
/// A player that is disabled drops its media.
class SmartStreamPlayer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the video or the audio player")
    Q_PROPERTY(QString examplePathOrUrl MEMBER examplePathOrUrl)

public:
    /// For an address that came from the backend: anything but http(s) fails.
    void LoadAndPlayUrl(const QString& url);
    /// Ends the load, a seek and the sound.
    virtual void Unload();

    /// Pauses, and remembers whether to play on after the seek.
    void PrepareForSeek();
    /// False when no seek was started.
    virtual bool TrySeek(float seekTime) = 0;
    bool IsSeeking() const { return isSeeking; }

    void Play();
    void Pause();
    virtual void Stop();
    bool IsPlaying() const { return player.IsPlaying(); }
    float GetLength() const { return static_cast<float>(player.Length()); }
    float GetCurrentTime() const { return static_cast<float>(player.Time()); }

    virtual bool HasAudio() const = 0;
    float GetAudioVolume() const { return HasAudio() ? player.Volume() : 0; }
    void SetAudioVolume(float volume) { player.SetVolume(volume); }
    bool GetAudioMute() const { return HasAudio() && player.IsMuted(); }
    void SetAudioMute(bool mute) { player.SetMuted(mute); }

    Event<> OnPause;
    Event<> OnPlay;
    /// Also at the end of the media.
    Event<> OnStop;
    Event<> OnSeekStarted;
    Event<float /*time*/> OnSeekCompleted;
    Event<float /*length*/> OnStreamReadyToPlay;
    /// The media could not be loaded, or broke off.
    Event<> OnStreamFailed;

    QString examplePathOrUrl;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDisable() override { Unload(); }

    virtual void LoadAndPlay(const QString& pathOrUrl) = 0;
    virtual void OnPrepareCompleted() = 0;
    virtual void HandleError(const QString& message) = 0;
    virtual void LogLoad() const = 0;

    void Open(const QString& pathOrUrl);
    void Fail(const QString& message);
    void BeginSeek(float time);
    void SeekCompleted();

    Engine::MediaPlayer player;
    /// What is loaded, fit for the log.
    QString address;

private:
    void BeginLoad(const QString& loggedAddress);

    float seekTimeToSet = 0;
    bool shouldPlayAfterSeek = false;
    bool isSeeking = false;
    bool completed = false;
};

} // namespace Tillora
