/*
 * Runs one capture at a time and answers it with the path of the saved file. TakePicture and
 * RecordVideo both go through Open, which moves the phase to Starting; the first valid frame makes
 * it Ready, and PressShutter then saves a picture or starts and stops a recording. Finish closes
 * the device and resolves the answer. Fail closes the device too, but leaves the answer pending
 * until Finish is called.
 */
#include "toolkit/media/camera/CameraCapture.h"

#include "engine/device/DataPaths.h"
#include "engine/media/CameraDevice.h"
#include "engine/runtime/Worker.h"

#include <QDir>
#include <QImage>
#include <QVideoFrame>

namespace Tillora {

namespace {

constexpr int JpegQuality = 90;

/// Never the name of an earlier capture, which may still be waiting for its upload.
QString NewCapturePath(const QString& kind, const QString& extension)
{
    const QDir folder(Engine::DataPaths::Temporary() + "/Camera");
    folder.mkpath(".");
    const QString stem = kind + Clock::Now().toLocalTime().toString("_yyyyMMdd_HHmmss");
    QString name = stem;
    // A second capture within the same second gets the suffix _2, the next _3.
    for (int copy = 2; folder.exists(name + extension); ++copy)
        name = Format("{}_{}", stem, copy);
    return folder.filePath(name + extension);
}

bool WriteJpeg(const QImage& picture, int maxSize, const QString& path)
{
    // Pictures are only ever shrunk: 4000 by 3000 with a limit of 2000 becomes 2000 by 1500.
    const bool fits = std::max(picture.width(), picture.height()) <= maxSize;
    const QImage reduced =
        fits ? picture : picture.scaled(maxSize, maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return reduced.save(path, "JPEG", JpegQuality);
}

// Gives a busy camera's caller an empty path and leaves the running capture alone.
Async<QString> NoCapture()
{
    co_return {};
}

} // namespace

Ref<CameraCapture> CameraCapture::Instance;

void CameraCapture::OnWake()
{
    if (!ClaimInstance(Instance))
        return;
    connect(viewfinder, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        // Later frames arrive in other phases and change nothing.
        if (phase == Starting && frame.isValid())
            Set(phase, Ready);
    });
}

Async<QString> CameraCapture::TakePicture(int maxSize)
{
    if (IsCameraBusy())
        return NoCapture();
    maxPictureSize = maxSize;
    return Open(false);
}

Async<QString> CameraCapture::RecordVideo(int quality, int maxDurationSeconds)
{
    if (IsCameraBusy())
        return NoCapture();
    videoQuality = quality;
    Set(maxSeconds, maxDurationSeconds);
    Set(secondsRecorded, 0);
    return Open(true);
}

Async<QString> CameraCapture::Open(bool forVideo)
{
    // A fresh answer for this capture; the caller awaits it while the phases advance.
    answer = {};
    Set(video, forVideo);
    Set(phase, Starting);
    device = &Engine::CameraDevice::Current();
    // Listeners are added before the device opens, so an error reported during opening is handled
    // as well.
    device->OnRecorded.Add(this, &CameraCapture::Finish);
    device->OnError.Add(this, [this](const QString& message) {
        Log::Error("The camera failed: {}", message);
        Fail("The camera has stopped working. Nothing was saved.");
    });
    if (!device->Open(viewfinder))
        Fail("No camera was found on this device.");
    return answer.Awaitable();
}

void CameraCapture::PressShutter()
{
    if (phase == Ready) {
        StartRoutine(video ? Record() : SavePicture());
    } else if (phase == Recording) {
        // Leaving Recording first makes a further press do nothing. The file is not ready yet:
        // OnRecorded brings its path to Finish.
        Set(phase, Saving);
        // Ends the counting in Record, so `secondsRecorded` stands still while the video is saved.
        StopAllRoutines();
        device->StopRecording();
    }
}

Routine CameraCapture::SavePicture()
{
    Set(phase, Saving);
    const QString path = NewCapturePath("photo", ".jpg");
    const QImage picture = viewfinder->videoFrame().toImage();
    // std::bind copies the image, the size and the path, so the worker doesn't touch this
    // component's members.
    if (co_await Engine::RunOnWorker(std::bind(WriteJpeg, picture, maxPictureSize, path)))
        Finish(path);
    else
        Fail("The picture could not be saved.");
}

Routine CameraCapture::Record()
{
    Set(phase, Recording);
    device->StartRecording(NewCapturePath("video", ".mp4"), videoQuality);
    // A limit of 0 or less records until the shutter is pressed. With a limit of 3, the loop ends
    // after three waits of a second.
    while (maxSeconds <= 0 || secondsRecorded < maxSeconds) {
        co_await RealSeconds(1);
        Set(secondsRecorded, secondsRecorded + 1);
    }
    // The phase is still Recording, so this takes the branch that stops the device.
    PressShutter();
}

void CameraCapture::Fail(const QString& message)
{
    ReleaseDevice();
    Set(failure, message);
    Set(phase, Failed);
}

void CameraCapture::ReleaseDevice()
{
    StopAllRoutines();
    // The member is cleared and the listeners are removed before Close, so nothing that closing
    // sets off can come back here or release the device twice.
    if (auto* opened = std::exchange(device, nullptr)) {
        opened->OnRecorded.RemoveAll(this);
        opened->OnError.RemoveAll(this);
        opened->Close();
    }
    if (viewfinder)
        viewfinder->setVideoFrame({});
}

void CameraCapture::Finish(const QString& path)
{
    // A capture is answered once; a late call after closing has no answer to resolve.
    if (phase == Closed)
        return;
    ReleaseDevice();
    Set(phase, Closed);
    // The member is emptied and the phase is Closed before the caller resumes, so a new capture
    // begun from there keeps its own answer.
    std::exchange(answer, {}).Resolve(path);
}

} // namespace Tillora
