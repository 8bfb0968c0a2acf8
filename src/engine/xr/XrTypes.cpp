/*
 * Names the XR states, meets rays with planes and looks up depths.
 */
#include "engine/xr/XrTypes.h"

namespace Engine {

QString NameOf(XrSessionState state)
{
    // Indexed by the enum's value, so the order must match it.
    static constexpr const char* Names[] = {"None",       "Unsupported", "CheckingAvailability", "NeedsInstall",
                                            "Installing", "Ready",       "SessionInitializing",  "SessionTracking"};
    return Names[int(state)];
}

QString NameOf(XrTrackingState state)
{
    static constexpr const char* Names[] = {"None", "Limited", "Tracking"};
    return Names[int(state)];
}

std::optional<float> XrPlane::Intersect(const Ray& ray) const
{
    // In the plane's own space the surface is y = 0. An origin at y = 2 with a direction of y =
    // -0.5 meets it at 2 / 0.5 = 4, and since the pose does not scale, that holds for the original
    // ray.
    const Pose toPlane = pose.Inverse();
    const Ray local{toPlane * ray.origin, toPlane.rotation * ray.direction};
    if (local.origin.y() <= 0 || local.direction.y() >= 0)
        return std::nullopt;
    const float distance = -local.origin.y() / local.direction.y();
    const QVector3D hit = local.PointAt(distance);
    const bool inside = std::abs(hit.x()) <= size.width() / 2 && std::abs(hit.z()) <= size.height() / 2;
    return inside ? std::optional(distance) : std::nullopt;
}

float XrDepthImage::At(const QVector2D& point) const
{
    // A share of 1 with 4 cells would give 4, so it is held to 3. The rows start at the top, hence
    // 1 - y.
    const auto cell = [](float share, int count) { return std::min(int(qBound(0.f, share, 1.f) * count), count - 1); };
    return metres[cell(1 - point.y(), size.height()) * size.width() + cell(point.x(), size.width())];
}

} // namespace Engine
