#pragma once

#include "engine/net/Cancellation.h"
#include "engine/runtime/Async.h"

#include <QSize>

class QAudioOutput;
class QMediaPlayer;
class QTemporaryDir;
class QVideoSink;

namespace Engine {

/// Plays one video or sound at a time. Times are in seconds.
///
/// Media from the web is fetched by our own client into a temporary file: the platform's player would verify
/// servers by rules of its own, and open any other kind of address, too.
class MediaPlayer : public QObject {
public:
    MediaPlayer();
    ~MediaPlayer() override;

    /// Each closes what was open, and ends in `OnPrepared` or `OnError`.
    void OpenUrl(const QString& url);
    void OpenFile(const QString& path);
    /// Ends the load and the sound, without an event.
    void Close();

    bool IsPrepared() const { return state == State::Prepared; }
    bool IsPlaying() const;
    bool HasAudio() const;
    bool HasVideo() const;
    double Length() const;
    double Time() const;

    void Play();
    void Pause();
    void Stop();
    /// Leaves a player that has finished paused at that time.
    void Seek(double time);

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);
    /// Where frames go from the next load on.
    void SetVideoSink(QVideoSink* value);

    Event<> OnPrepared;
    /// The player has closed. The message holds no address.
    Event<QString> OnError;
    Event<> OnFinished;
    /// A frame's stored size, and the clockwise degrees that set it upright.
    Event<QSize, int> OnFrame;

private:
    enum class State { Empty, Preparing, Prepared };

    static Async<> Fetch(Ref<MediaPlayer> self, QString url, Cancellation attempt);
    static Async<> GiveUpLater(Ref<MediaPlayer> self, Cancellation attempt);
    void Prepare(const QString& path);
    void HandleStatus();
    void Fail(const QString& message);

    State state = State::Empty;
    float volume = 1;
    bool muted = false;
    Cancellation load;
    Ref<QVideoSink> sink;
    std::unique_ptr<QTemporaryDir> folder;
    // Made on first use, since the first one takes long to start.
    std::unique_ptr<QAudioOutput> output;
    std::unique_ptr<QMediaPlayer> player;
    /// The receiver of the player's signals for this load; what is still queued for an earlier one goes with it.
    std::unique_ptr<QObject> listener;
};

} // namespace Engine
