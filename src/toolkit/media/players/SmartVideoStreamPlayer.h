#pragma once

#include "toolkit/media/RotatableParentAspectRatioFitter.h"
#include "toolkit/media/players/SmartStreamPlayer.h"

namespace Tillora {

/// Plays a video into a `VideoOutput`, which turns the frames upright. A seek completes when its frame arrives.
class SmartVideoStreamPlayer : public SmartStreamPlayer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rawImage MEMBER rawImage)
    Q_PROPERTY(Tillora::RotatableParentAspectRatioFitter* aspectRatioFiter MEMBER aspectRatioFiter)

public:
    /// Anything but a web address is opened as a local file.
    void LoadAndPlayVideo(const QString& pathOrUrl);

    void Unload() override;
    void Stop() override;
    bool TrySeek(float seekTime) override;
    bool HasAudio() const override { return player.HasAudio(); }

    /// The `VideoOutput`. It is visible only while it has a frame of the loaded video.
    Ref<QQuickItem> rawImage;
    Ref<RotatableParentAspectRatioFitter> aspectRatioFiter;

protected:
    void OnWake() override;
    void LoadAndPlay(const QString& pathOrUrl) override { LoadAndPlayVideo(pathOrUrl); }
    void OnPrepareCompleted() override;
    void HandleError(const QString& message) override;
    void LogLoad() const override { Log::Info("Attempting to load video from URL: {0}", address); }

private:
    void ShowFrame(QSize size, int rotation);
    void ClearDisplay();

    QSize frameSize;
    RoutineHandle seekWatch;
};

} // namespace Tillora
