/*
 * Feeds frames from a camera or a video file through a sink to Receive(), which shows each one and
 * starts a search for known pictures unless one is running. The search runs on a worker; back from
 * it, the picture map turns the findings into the camera's pose, planes and sightings. The sink
 * owns the player or camera and the timer, so dropping it ends the whole stream.
 */
#include "engine/xr/camera/CameraProvider.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Worker.h"

#include <QCamera>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QScopeGuard>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace Engine {

CameraProvider::CameraProvider(Settings settings)
    : settings(std::move(settings))
{
}

CameraProvider::~CameraProvider()
{
    // Done here because in the base destructor Stopped() would no longer reach this class.
    Stop();
}

void CameraProvider::Reset()
{
    // Search() compares the map's count with the published planes, so both are emptied together.
    map = {};
    SetPlanes({});
    SetCameraPose({});
}

float CameraProvider::FieldOfView() const
{
    if (picture.isNull())
        return settings.fieldOfView;
    // The picture covers the view, so a view that is wider than it crops its top and bottom.
    const double shownShare = ViewSize().scaled(picture.size(), Qt::KeepAspectRatio).height() / picture.height();
    // With frames of 1600 x 900 at 45 degrees, a 2:1 view shows 800 of the 900 rows, which gives
    // about 40.4 degrees. A view narrower than the picture shows its full height and keeps 45.
    return qRadiansToDegrees(2 * std::atan(shownShare * std::tan(qDegreesToRadians(settings.fieldOfView) / 2)));
}

bool CameraProvider::IsSupported() const
{
    return settings.videoFile.isEmpty() ? !FindDevice().isNull() : QFileInfo(settings.videoFile).isFile();
}

QCameraDevice CameraProvider::FindDevice() const
{
    if (settings.device.isEmpty())
        return QMediaDevices::defaultVideoInput();
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (device.description().contains(settings.device, Qt::CaseInsensitive))
            return device;
    }
    // A null device when no name matches, which IsSupported() reads as unsupported.
    return {};
}

void CameraProvider::Started()
{
    SetState(XrSessionState::SessionInitializing);
    sink = std::make_unique<QVideoSink>();
    // The media backend ends a stream whose frame is held up for 300 ms, so the work is done after it has let go.
    // The timer also skips the frames that have been overtaken meanwhile.
    auto* arrival = new QTimer(sink.get());
    arrival->setSingleShot(true);
    arrival->callOnTimeout(sink.get(), [this] { Receive(sink->videoFrame()); });
    QObject::connect(sink.get(), &QVideoSink::videoFrameChanged, arrival, qOverload<>(&QTimer::start));
    if (settings.videoFile.isEmpty())
        OpenCamera();
    else
        PlayFile();
}

void CameraProvider::Stopped()
{
    sink.reset();
    picture = {};
}

void CameraProvider::PlayFile()
{
    auto* player = new QMediaPlayer(sink.get());
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, [this, player] { Fail(player->errorString()); });
    player->setVideoSink(sink.get());
    player->setLoops(QMediaPlayer::Infinite);
    player->setSource(QUrl::fromLocalFile(QFileInfo(settings.videoFile).absoluteFilePath()));
    player->play();
}

void CameraProvider::OpenCamera()
{
    auto* capture = new QMediaCaptureSession(sink.get());
    auto* camera = new QCamera(FindDevice(), sink.get());
    QObject::connect(camera, &QCamera::errorOccurred, camera, [this, camera] { Fail(camera->errorString()); });
    capture->setCamera(camera);
    capture->setVideoSink(sink.get());
    camera->start();
}

void CameraProvider::Fail(const QString& reason)
{
    Log::Error("[XR] The camera failed: {}", reason);
    // Stop() leaves this state as it is, and Start() refuses while it lasts.
    SetState(XrSessionState::Unsupported);
}

void CameraProvider::Receive(const QVideoFrame& frame)
{
    const QImage image = IsRunning() ? frame.toImage() : QImage();
    if (image.isNull())
        return;
    picture = image;
    SetState(XrSessionState::SessionTracking);
    // Raised before any search, so the view shows the frame without waiting for the worker.
    OnCameraChanged.Raise();
    // Frames that arrive during a search are shown, but not searched.
    if (Library() && !searching)
        Search();
}

Async<> CameraProvider::Search()
{
    const Ref self(this);
    const XrImageLibraryPtr searched = Library();
    searching = true;
    // Runs however the coroutine ends; without it, one early return would block all later
    // searches.
    const auto done = qScopeGuard([self] {
        if (self)
            self->searching = false;
    });
    // The finder, picture and angle are copied into the call, so the worker touches no member. The
    // angle is that of the whole frame, not the cropped one from FieldOfView(), because the whole
    // frame is searched.
    const auto found = co_await RunOnWorker(std::bind_front(searched->GetFinder(), picture, settings.fieldOfView));
    // During the wait the provider may have been destroyed or stopped, or given another library,
    // and then the findings no longer apply.
    if (!self || !IsRunning() || Library() != searched)
        co_return;

    const auto sightings = map.Observe(found);
    // The pose goes out before the sightings, so their listeners already read the matching camera.
    SetCameraPose(map.CameraPose());
    if (map.Count() != Planes().size())
        SetPlanes(map.Planes());
    if (AreSightingsWanted())
        OnPicturesSeen.Raise(sightings);
}

} // namespace Engine
