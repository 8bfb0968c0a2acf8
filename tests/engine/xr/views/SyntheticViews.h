#pragma once

#include <QImage>
#include <QQuaternion>
#include <QVector3D>

#include <array>

namespace Testing {

/// A poster of random shapes, 640 × 480, that is the same for the same `seed`.
QImage Poster(unsigned seed);

/// A printed picture before a 720p camera.
struct Shot {
    static constexpr QSize FrameSize{1280, 720};
    static constexpr float FieldOfView = 42;

    /// Upright and square to the camera, `distance` metres straight ahead.
    static Shot Facing(float distance);
    /// 0.4 to 1 m away, anywhere in the frame, turned any way round and tilted by up to 45°, with blur and noise.
    static Shot Random(unsigned seed);

    /// Where the corners of a picture of that shape fall in the frame, clockwise from its top left.
    std::array<QPointF, 4> Corners(QSize picture) const;
    /// The picture on a cluttered wall, unevenly lit.
    QImage Take(const QImage& picture) const;

    QVector3D position;
    QQuaternion rotation;
    float width = 0.2f;
    float blur = 0.6f;
    float noise = 2;
    unsigned seed = 0;
};

/// Writes a video `file` in which each shot of `picture` lasts half a second. Needs ffmpeg.
void Film(const QImage& picture, const std::vector<Shot>& shots, const QString& file);

float DegreesBetween(const QQuaternion& a, const QQuaternion& b);

} // namespace Testing
