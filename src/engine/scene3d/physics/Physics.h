#pragma once

#include "engine/runtime/Ref.h"
#include "engine/scene3d/Geometry.h"
#include "engine/scene3d/Layers.h"

namespace Engine {

class Collider;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Transform> transform; ///< The collider's.
    QVector3D point;
    QVector3D normal;
    float distance = 0;
};

namespace Physics {

/// The nearest enabled collider on the mask's layers. A box or sphere that the ray starts in is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITY,
                                  LayerMask mask = Layers::RaycastDefault);

} // namespace Physics
} // namespace Engine
