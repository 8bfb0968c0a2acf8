#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Transform.h"

#include <QImage>

namespace Tillora {

/// A picture to look for. In the app its name is its anchor's id.
struct LocalTrackedImage {
    QString name;
    QImage texture;
    float physicalImageSize = 0; ///< The printed width, in metres.

    bool IsValid() const { return !name.isEmpty() && !texture.isNull(); }
};

/// A picture that is yet to be fetched.
struct URLTrackedImage {
    QString name;
    QString url;
    float physicalImageSize = 0.1f;
};

struct URLTrackedImageCollection {
    std::vector<URLTrackedImage> uRLTrackedImages;
};

/// A recognised picture, with the node that stands for it or for the root of its group.
struct TrackedImageResult {
    QString ImageName;
    Ref<Engine::Transform> RootTransform;
    bool IsRootAnchor = false;
};

using TrackedImageResultEvent = Event<TrackedImageResult>;

struct TrackedImageData {
    QString ID;
    Ref<Engine::Transform> AnchorTransform;
};

/// The pose of a group's root in the frame of the picture `ID`.
struct TrackedImageRelativeData {
    QString ID;
    QVector3D RelativePosition;
    QQuaternion RelativeRotation;

    /// The picture is the root itself.
    bool IsZero() const
    {
        return RelativePosition.lengthSquared() < 9.9999994e-11f && RelativeRotation.scalar() > 0.999999f;
    }
};

} // namespace Tillora
