#pragma once

#include "engine/runtime/Event.h"

#include <QString>

class QVideoSink;

namespace Engine {

/// The device's default camera, for taking pictures and videos.
class CameraDevice {
public:
    /// From 0, the lowest, to 4; or this.
    static constexpr int DefaultQuality = -1;

    virtual ~CameraDevice() = default;

    /// The system's camera, unless it has been replaced.
    static CameraDevice& Current();
    /// Null brings the system's back.
    static void Replace(CameraDevice* device);

    /// Sends frames to `viewfinder` until `Close`. False when there is no camera.
    virtual bool Open(QVideoSink* viewfinder) = 0;
    /// Also breaks off a recording, without an event.
    virtual void Close() = 0;

    virtual void StartRecording(const QString& path, int quality) = 0;
    /// Ends in `OnRecorded` or `OnError`.
    virtual void StopRecording() = 0;

    /// The finished file, whose extension may differ from the one asked for.
    Event<QString> OnRecorded;
    Event<QString> OnError;
};

} // namespace Engine
