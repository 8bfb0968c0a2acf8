#pragma once

#include "toolkit/media/SmartMediaStatus.h"
#include "toolkit/media/players/SmartStreamPlayer.h"

namespace Tillora {

/// Plays a sound, whose type is told from its content. A seek completes at once.
class SmartAudioStreamPlayer : public SmartStreamPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Anything but a web address is opened as a local file.
    void LoadAndPlayAudio(const QString& pathOrUrl);

    bool TrySeek(float seekTime) override;
    bool HasAudio() const override { return true; }

    Event<StatusCodes> OnAudioFailedToPlay;

protected:
    void LoadAndPlay(const QString& pathOrUrl) override { LoadAndPlayAudio(pathOrUrl); }
    void OnPrepareCompleted() override;
    void HandleError(const QString& message) override;
    void LogLoad() const override { Log::Info("Loading audio from {0}", address); }
};

} // namespace Tillora
