/*
 * Intersects a ray with the planes that the active provider reports, and sorts what it hits by
 * distance.
 */
#include "engine/xr/managers/XrRaycastManager.h"

#include "engine/xr/XrManager.h"

namespace Engine {

std::vector<XrRaycastHit> XrRaycastManager::Raycast(const QVector2D& screenPoint) const
{
    return Raycast(camera->ScreenPointToRay(screenPoint));
}

std::vector<XrRaycastHit> XrRaycastManager::Raycast(const Ray& ray) const
{
    std::vector<XrRaycastHit> hits;
    // The loop below needs a loader, and relies on a tracking session having one.
    if (!IsActiveAndEnabled() || XrManager::State() != XrSessionState::SessionTracking)
        return hits;
    for (const XrPlane& plane : XrManager::ActiveLoader()->Planes()) {
        if (const auto distance = plane.Intersect(ray))
            hits.push_back({{ray.PointAt(*distance), plane.pose.rotation}, *distance});
    }
    std::ranges::sort(hits, {}, &XrRaycastHit::distance);
    return hits;
}

} // namespace Engine
