#pragma once

#include "engine/scene3d/drawing/Primitives.h"
#include "engine/xr/XrTypes.h"

#include <QColor>
#include <QImage>

namespace Engine {

/// A thing in a simulated site.
struct SitePart {
    Bounds bounds;
    QColor color;
    /// Solid parts are upright boxes: they stop the walker and the sensors, and their faces are planes. The others are
    /// only drawn.
    bool solid = true;
    Primitive::Shape shape = Primitive::Shape::Cube;
    QQuaternion rotation;
};

/// A printed picture, turned as an `XrSighting` says.
struct SitePicture {
    QString name;
    QImage image;
    float width = 0;
    Pose pose;

    float Height() const { return width * image.height() / image.width(); }
};

/// A place to walk through without leaving the desk.
struct Site {
    std::vector<SitePart> parts;
    std::vector<SitePicture> pictures;
    /// Where the walker's eyes are at first.
    Pose start;
};

} // namespace Engine
