/*
 * Renders what a depth sensor and a camera would see of a site by casting rays. MeasureDepth finds
 * the nearest solid box for each pixel of a small image; Photograph paints the pictures onto a
 * plain grey frame and uses such a depth image to leave out what solids hide. Both cast rays whose
 * Z is 1 in the camera's frame, so the distances are depths and can be compared, though the two
 * images differ in resolution.
 */
#include "engine/xr/site/SiteSensor.h"

#include <QPolygonF>
#include <QtMath>

namespace Engine {

namespace {

constexpr QSize DepthLimit(160, 160);
constexpr QSize PhotoLimit(1600, 1600);
constexpr int Backdrop = 150;
constexpr float Infinity = std::numeric_limits<float>::infinity();

/// A pinhole camera with square pixels, in its own frame. Pixel (0, 0) covers 0 to 1 at the top left.
struct Lens {
    // A view of 1920 by 1080 becomes 160 by 90 under DepthLimit, and with a field of view of 90
    // degrees the focal length is then 45 pixels. However narrow the view, each side keeps at
    // least one pixel.
    Lens(const SiteSensor& sensor, QSize limit)
        : size(sensor.viewSize.scaled(limit, Qt::KeepAspectRatio).toSize().expandedTo({1, 1}))
        , focal(size.height() / 2.f / std::tan(qDegreesToRadians(sensor.fieldOfView) / 2))
    {
    }

    /// With Z = 1, so that a distance along it is a depth.
    QVector3D Through(float x, float y) const
    {
        return {(x - size.width() / 2.f) / focal, (size.height() / 2.f - y) / focal, 1};
    }

    QPointF Project(const QVector3D& point) const
    {
        return {size.width() / 2.0 + focal * point.x() / point.z(),
                size.height() / 2.0 - focal * point.y() / point.z()};
    }

    QSize size;
    float focal;
};

float DistanceTo(const Bounds& box, const QVector3D& origin, const QVector3D& inverseDirection)
{
    // The ray is inside the box from the last pair of sides it enters to the first it leaves.
    // Looking along Z from the origin at a box around that axis from z = 2 to 3, X and Y give
    // minus to plus infinity and set no limit, so the entry is 2. An origin inside the box counts
    // as no hit.
    const QVector3D a = (box.Min() - origin) * inverseDirection;
    const QVector3D b = (box.Max() - origin) * inverseDirection;
    const float entry = std::max({std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::min(a.z(), b.z())});
    const float exit = std::min({std::max(a.x(), b.x()), std::max(a.y(), b.y()), std::max(a.z(), b.z())});
    return entry > 0 && entry <= exit ? entry : Infinity;
}

/// The pixels that a picture may cover. `pose` is in the camera's frame.
QRect Footprint(const SitePicture& picture, const Pose& pose, const Lens& lens)
{
    const QRect frame({}, lens.size);
    QPolygonF outline;
    for (const float right : {-0.5f, 0.5f}) {
        for (const float up : {-0.5f, 0.5f}) {
            if (const QVector3D corner = pose * QVector3D(right * picture.width, 0, up * picture.Height());
                corner.z() > 0.01f)
                outline.append(lens.Project(corner));
        }
    }
    // Corners closer than 1 cm or behind the lens were left out, as they have no usable
    // projection. If some are missing, the picture may reach anywhere, so the whole frame is
    // tried; if all four are, there is nothing to paint.
    if (outline.size() < 4)
        return outline.isEmpty() ? QRect() : frame;
    return (outline.boundingRect() & QRectF(frame)).toAlignedRect();
}

/// Bilinear, at a place from (0, 0) to (1, 1).
float Sample(const QImage& grey, float u, float v)
{
    // Pixel centres lie at halves, hence the 0.5: in a row of 4, u = 0.5 gives x = 1.5, midway
    // between pixels 1 and 2. Clamping repeats the outer pixels at the edges.
    const float x = qBound(0.f, u * grey.width() - 0.5f, grey.width() - 1.f);
    const float y = qBound(0.f, v * grey.height() - 0.5f, grey.height() - 1.f);
    const int left = int(x);
    const int right = std::min(left + 1, grey.width() - 1);
    const auto along = [&](int row) {
        const uchar* line = grey.constScanLine(std::min(row, grey.height() - 1));
        return std::lerp(float(line[left]), float(line[right]), x - left);
    };
    return std::lerp(along(int(y)), along(int(y) + 1), y - int(y));
}

void Expose(QImage& frame, const SitePicture& picture, const Pose& pose, const Lens& lens, const XrDepthImage& depth)
{
    const Pose toPicture = pose.Inverse();
    const QVector3D eye = toPicture.position;
    const QRect area = Footprint(picture, pose, lens);
    if (eye.y() <= 0 || area.isEmpty())
        return;

    // Four samples a pixel, of a copy that has no finer detail than they can take in.
    const qreal detail = std::min(1.f, 2 * lens.focal * picture.width / eye.length() / picture.image.width());
    // A picture 0.2 m wide and 2 m away covers 80 pixels at a focal length of 800 and is sampled
    // at 160 places across, so an image of 1000 columns is shrunk to 160.
    const QImage grey =
        picture.image.convertToFormat(QImage::Format_RGB32)
            .scaled((picture.image.size() * detail).expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_Grayscale8);
    const QVector3D right = toPicture.rotation * Axis::Right;
    const QVector3D up = toPicture.rotation * Axis::Up;
    const QVector3D forward = toPicture.rotation * Axis::Forward;
    const float height = picture.Height();
    const auto shade = [&](float x, float y, float behind) {
        const QVector3D ray = lens.Through(x, y);
        const QVector3D direction = right * ray.x() + up * ray.y() + forward;
        // Meets the ray with the picture's plane, which is y = 0 in its own frame. A ray parallel
        // to that plane gives an infinite distance and fails the range tests of `hit`. Below, v
        // falls as Z rises, because image rows run down from the top.
        const float distance = -eye.y() / direction.y();
        const float u = 0.5f + (eye.x() + distance * direction.x()) / picture.width;
        const float v = 0.5f - (eye.z() + distance * direction.z()) / height;
        const bool hit = distance > 0 && u >= 0 && u <= 1 && v >= 0 && v <= 1;
        // The depth image is coarse, so the wall just behind the picture may seem a little nearer than it.
        const bool visible = hit && depth.At({x / lens.size.width(), 1 - y / lens.size.height()}) > 0.95f * distance;
        return visible ? Sample(grey, u, v) : behind;
    };

    for (int y = area.top(); y <= area.bottom(); ++y) {
        uchar* line = frame.scanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            float sum = 0;
            for (const float down : {0.25f, 0.75f})
                sum += shade(x + 0.25f, y + down, line[x]) + shade(x + 0.75f, y + down, line[x]);
            // Written after the four samples, which fall back to the old value where they miss, so
            // that edges blend: two samples of 50 and two misses over 150 give 100.
            line[x] = uchar(sum / 4 + 0.5f);
        }
    }
}

} // namespace

XrDepthImage SiteSensor::MeasureDepth() const
{
    std::vector<Bounds> solids;
    for (const SitePart& part : site->parts) {
        if (part.solid)
            solids.push_back(part.bounds);
    }

    const Lens lens(*this, DepthLimit);
    XrDepthImage depth{lens.size};
    for (int y = 0; y < lens.size.height(); ++y) {
        for (int x = 0; x < lens.size.width(); ++x) {
            const QVector3D direction = pose.rotation * lens.Through(x + 0.5f, y + 0.5f);
            const auto inverse = [](float part) { return part == 0 ? Infinity : 1 / part; };
            const QVector3D inverseDirection(inverse(direction.x()), inverse(direction.y()), inverse(direction.z()));
            float nearest = Infinity;
            for (const Bounds& solid : solids)
                nearest = std::min(nearest, DistanceTo(solid, pose.position, inverseDirection));
            depth.metres.push_back(nearest);
        }
    }
    return depth;
}

QImage SiteSensor::Photograph() const
{
    const Lens lens(*this, PhotoLimit);
    const XrDepthImage depth = MeasureDepth();
    QImage frame(lens.size, QImage::Format_Grayscale8);
    frame.fill(Backdrop);
    for (const SitePicture& picture : site->pictures)
        Expose(frame, picture, pose.Inverse() * picture.pose, lens, depth);
    return frame;
}

} // namespace Engine
