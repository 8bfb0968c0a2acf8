#pragma once

#include "engine/xr/XrProvider.h"
#include "engine/xr/camera/PictureMap.h"

class QCameraDevice;
class QVideoFrame;
class QVideoSink;

namespace Engine {

/// A webcam or a video file. All that it knows of the room comes from the pictures in view: without one, the camera
/// is taken to stand still.
class CameraProvider : public XrProvider {
public:
    struct Settings {
        /// Played in a loop in place of a camera.
        QString videoFile;
        /// A part of the camera's name; when empty, the default camera.
        QString device;
        /// Of the frames, vertical, in degrees.
        float fieldOfView = 45;
    };

    explicit CameraProvider(Settings settings);
    ~CameraProvider() override;

    void Reset() override;
    QImage CameraPicture() const override { return picture; }
    float FieldOfView() const override;

protected:
    bool IsSupported() const override;
    void Started() override;
    void Stopped() override;

private:
    QCameraDevice FindDevice() const;
    void PlayFile();
    void OpenCamera();
    void Fail(const QString& reason);
    void Receive(const QVideoFrame& frame);
    Async<> Search();

    const Settings settings;
    /// The parent of whatever feeds it: a sink that outlives its player is left with a dangling pointer.
    std::unique_ptr<QVideoSink> sink;
    QImage picture;
    PictureMap map;
    bool searching = false;
};

} // namespace Engine
