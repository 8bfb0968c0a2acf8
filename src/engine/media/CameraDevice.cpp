/*
 * Drives the default camera through Qt Multimedia, behind an interface whose implementation can be
 * swapped. `Open` builds a capture session with its parts, recording works on that session, and
 * `Close` destroys it. `StartRecording` and `StopRecording` therefore need a successful `Open`
 * before them. Results come back as queued signals, which raise `OnRecorded` or `OnError`.
 */
#include "engine/media/CameraDevice.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>

namespace Engine {

namespace {

class SystemCamera : public CameraDevice {
public:
    bool Open(QVideoSink* viewfinder) override
    {
        if (QMediaDevices::videoInputs().isEmpty())
            return false;
        parts = std::make_unique<Parts>();
        parts->session.setCamera(&parts->camera);
        parts->session.setRecorder(&parts->recorder);
        parts->session.setVideoSink(viewfinder);
        // Connected before the start, so that an error raised while starting is not missed.
        Observe();
        parts->camera.start();
        return true;
    }

    void Close() override { parts.reset(); }

    void StartRecording(const QString& path, int quality) override
    {
        // The microphone joins when a recording starts, and if there is none, the video is
        // recorded without sound.
        if (!QMediaDevices::audioInputs().isEmpty())
            parts->session.setAudioInput(&parts->microphone);
        // The default has to be told apart first: as -1 it would be clamped to 0, the lowest
        // quality. Other numbers out of range go to the nearest end, so 7 becomes 4.
        if (quality != DefaultQuality)
            parts->recorder.setQuality(static_cast<QMediaRecorder::Quality>(std::clamp(quality, 0, 4)));
        parts->recorder.setMediaFormat(QMediaFormat(QMediaFormat::MPEG4));
        parts->recorder.setOutputLocation(QUrl::fromLocalFile(path));
        parts->recorder.record();
    }

    void StopRecording() override { parts->recorder.stop(); }

private:
    // Destroyed from the last member to the first, so the session goes before the camera,
    // microphone and recorder that it refers to.
    struct Parts {
        QCamera camera;
        QAudioInput microphone;
        QMediaRecorder recorder;
        QMediaCaptureSession session;
        /// The receiver of their signals. It goes first, and with it what is still queued.
        QObject listener;
    };

    /// Queued, since a handler may close the camera.
    void Observe()
    {
        const auto fail = [this](auto, const QString& message) { OnError.Raise(message); };
        const auto finish = [this](QMediaRecorder::RecorderState state) {
            // A recorder also stops after an error; that case is left to `fail`.
            if (state == QMediaRecorder::StoppedState && parts->recorder.error() == QMediaRecorder::NoError)
                OnRecorded.Raise(parts->recorder.actualLocation().toLocalFile());
        };
        QObject* listener = &parts->listener;
        QObject::connect(&parts->camera, &QCamera::errorOccurred, listener, fail, Qt::QueuedConnection);
        QObject::connect(&parts->recorder, &QMediaRecorder::errorOccurred, listener, fail, Qt::QueuedConnection);
        QObject::connect(&parts->recorder, &QMediaRecorder::recorderStateChanged, listener, finish,
                         Qt::QueuedConnection);
    }

    std::unique_ptr<Parts> parts;
};

// Not owned: it must stay alive until another call to `Replace` takes it out.
CameraDevice* replacement = nullptr;

} // namespace

CameraDevice& CameraDevice::Current()
{
    static SystemCamera system;
    return replacement ? *replacement : system;
}

void CameraDevice::Replace(CameraDevice* device)
{
    replacement = device;
}

} // namespace Engine
