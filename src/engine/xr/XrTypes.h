#pragma once

#include "engine/scene3d/Geometry.h"

#include <QSizeF>

namespace Engine {

struct Pose {
    QVector3D position;
    QQuaternion rotation;

    QVector3D Up() const { return rotation * Axis::Up; }
    QVector3D Forward() const { return rotation * Axis::Forward; }
    Pose Inverse() const { return {rotation.conjugated() * -position, rotation.conjugated()}; }
    QVector3D operator*(const QVector3D& point) const { return position + rotation * point; }
    Pose operator*(const Pose& local) const
    {
        return {*this * local.position, (rotation * local.rotation).normalized()};
    }
};

/// Ordered: each is further on the way to tracking than those before it.
enum class XrSessionState {
    None,
    Unsupported,
    CheckingAvailability,
    NeedsInstall,
    Installing,
    Ready,
    SessionInitializing,
    SessionTracking,
};

enum class XrTrackingState { None, Limited, Tracking };

QString NameOf(XrSessionState state);
QString NameOf(XrTrackingState state);

/// A rectangle of a real surface: centred on its pose, in the pose's XZ plane, with +Y out of the surface.
struct XrPlane {
    Pose pose;
    QSizeF size;

    /// How far along `ray` it meets the rectangle's front.
    std::optional<float> Intersect(const Ray& ray) const;
};

/// A printed picture in view. It lies in its pose's XZ plane, with +Y out of it, +X to its right and +Z to its top.
struct XrSighting {
    QString name;
    Pose pose;
    XrTrackingState state = XrTrackingState::Tracking;
};

/// How far the real world is from the camera, in metres along its view axis, over the whole view.
struct XrDepthImage {
    QSize size;
    /// Row by row from the top; infinite where there is nothing.
    std::vector<float> metres;

    /// `point` runs from (0, 0) at the view's bottom left to (1, 1), and is kept within that.
    float At(const QVector2D& point) const;
};

} // namespace Engine
