#pragma once

#include "engine/runtime/Vocabulary.h"

#include <QVideoSink>

namespace Engine {
class CameraDevice;
}

namespace Tillora {

/// The app's one full-screen camera. A capture answers with the path of its file, or with an empty path when it was
/// cancelled, failed or found the camera busy.
class CameraCapture : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVideoSink* viewfinder MEMBER viewfinder)
    Q_PROPERTY(Phase phase MEMBER phase NOTIFY changed)
    Q_PROPERTY(bool video MEMBER video NOTIFY changed)
    Q_PROPERTY(int secondsRecorded MEMBER secondsRecorded NOTIFY changed)
    Q_PROPERTY(int maxSeconds MEMBER maxSeconds NOTIFY changed)
    Q_PROPERTY(QString failure MEMBER failure NOTIFY changed)

public:
    enum Phase { Closed, Starting, Ready, Recording, Saving, Failed };
    Q_ENUM(Phase)

    static Ref<CameraCapture> Instance;

    bool IsCameraBusy() const { return phase != Closed; }
    /// A JPEG file whose longer side has at most `maxSize` pixels.
    Async<QString> TakePicture(int maxSize);
    /// Stops by itself after `maxDurationSeconds`, unless that is 0.
    Async<QString> RecordVideo(int quality, int maxDurationSeconds);

    /// Takes the picture, or starts or stops the recording.
    Q_INVOKABLE void PressShutter();
    Q_INVOKABLE void Cancel() { Finish({}); }

protected:
    void OnWake() override;
    void OnDisable() override { Cancel(); }

private:
    Async<QString> Open(bool forVideo);
    Routine SavePicture();
    Routine Record();
    void Fail(const QString& message);
    void ReleaseDevice();
    void Finish(const QString& path);

    Ref<QVideoSink> viewfinder;
    Phase phase = Closed;
    bool video = false;
    int maxPictureSize = 0;
    int videoQuality = 0;
    int maxSeconds = 0;
    int secondsRecorded = 0;
    QString failure;
    Engine::CameraDevice* device = nullptr;
    Completion<QString> answer;
};

} // namespace Tillora
