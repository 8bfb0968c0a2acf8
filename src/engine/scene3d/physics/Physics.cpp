/*
 * Finds the nearest hit along a ray by testing colliders in the order in which the ray enters
 * their world bounds, so that the exact tests can stop early.
 */
#include "engine/scene3d/physics/Physics.h"

#include "engine/scene3d/physics/Collider.h"

namespace Engine::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask)
{
    const Ray unit{ray.origin, ray.direction.normalized()};
    std::vector<std::pair<float, Collider*>> candidates;
    for (auto* collider : Collider::Enabled()) {
        if (!(mask & Layers::Bit(collider->GetTransform()->Layer())))
            continue;
        if (const auto entry = collider->WorldBounds().Entry(unit); entry && *entry <= maxDistance)
            candidates.emplace_back(*entry, collider);
    }
    std::ranges::stable_sort(candidates, {}, [](const auto& candidate) { return candidate.first; });

    std::optional<RaycastHit> nearest;
    for (const auto& [entry, collider] : candidates) {
        // No hit lies before its collider's bounds: with a hit at 4, a collider entered at 5
        // cannot beat it, nor can those sorted after it.
        if (nearest && entry > nearest->distance)
            break;
        if (auto hit = collider->Raycast(unit);
            hit && hit->distance <= maxDistance && (!nearest || hit->distance < nearest->distance))
            nearest = std::move(hit);
    }
    return nearest;
}

} // namespace Engine::Physics
