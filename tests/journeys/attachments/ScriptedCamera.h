/*
 * Puts a scripted device in the camera's place from its construction to its destruction. Opening
 * it hands the viewfinder one painted frame, and stopping a recording writes a fixed text to the
 * path given at the start, then raises OnRecorded with that path.
 */
#pragma once

#include "engine/media/CameraDevice.h"

#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace Testing {

/// Stands in for the device's camera for as long as it exists.
class ScriptedCamera : public Engine::CameraDevice {
public:
    static constexpr QSize FrameSize{1200, 1600};
    static constexpr auto Recording = "what was recorded";

    ScriptedCamera() { Replace(this); }
    ~ScriptedCamera() override { Replace(nullptr); }
    Q_DISABLE_COPY_MOVE(ScriptedCamera)

    bool present = true;
    bool open = false;

private:
    bool Open(QVideoSink* viewfinder) override
    {
        open = present;
        if (open)
            viewfinder->setVideoFrame(SkyAboveField());
        return open;
    }

    void Close() override { open = false; }
    void StartRecording(const QString& path, int) override { file = path; }

    void StopRecording() override
    {
        // `output` lives only as long as this if statement, so the file is closed before
        // OnRecorded is raised and a listener can read it at once.
        if (QFile output(file); output.open(QIODevice::WriteOnly))
            output.write(Recording);
        OnRecorded.Raise(file);
    }

    static QVideoFrame SkyAboveField()
    {
        QVideoFrame frame(QVideoFrameFormat(FrameSize, QVideoFrameFormat::Format_RGBA8888));
        frame.map(QVideoFrame::WriteOnly);
        QImage pixels(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), QImage::Format_RGBA8888);
        QLinearGradient shades(0, 0, 0, frame.height());
        // In a frame 1600 pixels high, the stops at 0.5 and 0.51 put the horizon between rows 800
        // and 816.
        shades.setStops({{0, QColor("steelblue")}, {0.5, QColor("lightblue")}, {0.51, QColor("olivedrab")}});
        // The painter is a temporary that ends with this statement, before unmap() takes the
        // memory under `pixels` away.
        QPainter(&pixels).fillRect(pixels.rect(), shades);
        frame.unmap();
        return frame;
    }

    QString file;
};

} // namespace Testing
