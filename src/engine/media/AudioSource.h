#pragma once

#include "engine/runtime/Component.h"

class QSoundEffect;

namespace Engine {

/// Plays one of the app's own short WAV clips over and over, without a gap, until it is stopped.
class AudioSource : public Component {
    Q_OBJECT

public:
    /// An empty clip plays nothing.
    void PlayLooping(const QUrl& value);
    void Stop();

    /// Also while the clip loads, and on a device without a speaker.
    bool IsPlaying() const { return !clip.isEmpty(); }
    /// Empty while stopped.
    const QUrl& Clip() const { return clip; }

protected:
    void OnDisable() override { Stop(); }

private:
    QUrl clip;
    QSoundEffect* effect = nullptr;
};

} // namespace Engine
