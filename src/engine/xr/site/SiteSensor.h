#pragma once

#include "engine/xr/site/Site.h"

namespace Engine {

/// What a device's sensors would make of a site from one pose. It owns its data, so it can work on any thread.
struct SiteSensor {
    std::shared_ptr<const Site> site;
    Pose pose;
    /// Vertical, in degrees.
    float fieldOfView;
    QSizeF viewSize;

    XrDepthImage MeasureDepth() const;
    /// A grey camera frame of the pictures, as far as nothing solid hides them. It is sharper than the screen, as a
    /// real camera's is, and holds nothing virtual.
    QImage Photograph() const;
};

} // namespace Engine
