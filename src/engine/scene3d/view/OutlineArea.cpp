/*
 * Finds the rectangle of the screen that a highlighted box can touch, and a projection that fills
 * a target of that size with it. The box's corners are projected, and their rectangle is widened,
 * clipped to the view and rounded to device pixels. The camera's projection is then followed by a
 * scale and shift in clip space. Screen points and clip space have Y upward while the rectangle
 * has it downward, so Y is flipped on both ways.
 */
#include "engine/scene3d/view/OutlineArea.h"

#include "engine/scene3d/view/Camera.h"

namespace Engine {
namespace {

/// The widest outline, and the pixel that smooths its edge.
constexpr qreal Reach = 8;

QRectF ScreenRectOf(const Bounds& bounds, const Camera& camera)
{
    const QRectF whole({}, camera.ScreenSize());
    // Starts inside out, so that the first corner sets all four sides.
    qreal left = whole.right();
    qreal right = whole.left();
    qreal top = whole.bottom();
    qreal bottom = whole.top();
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the signs: corner 5 is (1, -1, 1).
        const QVector3D sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const QVector3D seen = camera.WorldToScreenPoint(bounds.center + bounds.extents * sign);
        // A corner at or behind the near plane has no usable place on the screen, so the rectangle
        // cannot be bounded by the corners.
        if (seen.z() <= camera.NearClip())
            return whole;
        const qreal x = seen.x();
        const qreal y = whole.height() - seen.y();
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // A box beside the view leaves an empty rectangle here, which Around handles.
    return QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-Reach, -Reach, Reach, Reach) & whole;
}

/// Outward to whole device pixels, so that the area's pixels are the view's.
QRectF OnPixels(const QRectF& rect, qreal pixelRatio)
{
    // At a ratio of 1.5, a left side of 10.5 is pixel 15.75, which goes down to 15 and back to 10.
    return QRectF(QPointF(std::floor(rect.left() * pixelRatio), std::floor(rect.top() * pixelRatio)) / pixelRatio,
                  QPointF(std::ceil(rect.right() * pixelRatio), std::ceil(rect.bottom() * pixelRatio)) / pixelRatio);
}

} // namespace

OutlineArea OutlineArea::Around(const Bounds& highlighted, const Camera& camera, qreal pixelRatio)
{
    const QSizeF size = camera.ScreenSize();
    const QRectF rect = OnPixels(ScreenRectOf(highlighted, camera), pixelRatio);
    const int samples = pixelRatio < 2 ? 2 : 1;
    QMatrix4x4 projection;
    // The height divides here, so callers must not pass a camera with an empty screen.
    projection.perspective(camera.FieldOfView(), static_cast<float>(size.width() / size.height()), camera.NearClip(),
                           camera.FarClip());
    // The crop below would divide by a width or height of zero.
    if (rect.isEmpty())
        return {rect, projection, samples};

    // From the view's clip space to the area's: its sides go to -1 and 1.
    const auto side = [](qreal from, qreal to, qreal length) {
        return std::pair{2 * from / length - 1, 2 * to / length - 1};
    };
    // In a view 800 wide, a rectangle from 200 to 400 gives -0.5 and 0. The crop then scales by 4
    // and shifts by 1, which takes these to -1 and 1.
    const auto [left, right] = side(rect.left(), rect.right(), size.width());
    const auto [bottom, top] = side(size.height() - rect.bottom(), size.height() - rect.top(), size.height());
    QMatrix4x4 crop;
    crop(0, 0) = static_cast<float>(2 / (right - left));
    crop(0, 3) = static_cast<float>(-(right + left) / (right - left));
    crop(1, 1) = static_cast<float>(2 / (top - bottom));
    crop(1, 3) = static_cast<float>(-(top + bottom) / (top - bottom));
    // The crop comes after the projection. Its shifts are multiplied by w, so they survive the
    // perspective division.
    return {rect, crop * projection, samples};
}

} // namespace Engine
