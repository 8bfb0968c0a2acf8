#pragma once

#include "engine/scene3d/Geometry.h"

#include <QRectF>

namespace Engine {

class Camera;

/// The part of a view that the outlines around highlighted objects can reach, and how its own camera sees it.
struct OutlineArea {
    /// In the view's coordinates, on whole device pixels; the whole view when the objects reach behind the camera.
    QRectF rect;
    /// Qt's projection of the camera's, cut down to `rect`.
    QMatrix4x4 projection;
    /// How many times finer than the view, each way, the masks are drawn: so that a logical pixel has four samples or
    /// more.
    int samples = 1;

    static OutlineArea Around(const Bounds& highlighted, const Camera& camera, qreal pixelRatio);
};

} // namespace Engine
