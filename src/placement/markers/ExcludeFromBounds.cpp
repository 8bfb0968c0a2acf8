/*
 * Combines the world boxes of the colliders or renderers below a root, leaving out the parts that
 * ShouldExclude finds marked.
 */
#include "placement/markers/ExcludeFromBounds.h"

#include "engine/scene3d/drawing/Renderer.h"
#include "engine/scene3d/physics/Collider.h"

namespace Tillora {
namespace {

template<class Part>
bool Combine(const Engine::Transform& root, Engine::Bounds& bounds)
{
    // Stays empty until the first part counts, so that no made-up starting box widens the result.
    std::optional<Engine::Bounds> total;
    for (const auto* part : root.GetComponentsInChildren<Part>()) {
        if (!ExcludeFromBounds::ShouldExclude(part))
            Accumulate(total, part->WorldBounds());
    }
    bounds = total.value_or(Engine::Bounds{root.Position(), {}});
    return total.has_value();
}

} // namespace

bool ExcludeFromBounds::ShouldExclude(const Engine::Node* node)
{
    // The walk goes up to the top of the tree, so a mark above the measured root counts too. A
    // mark on the node itself applies whatever `excludeChildren` says; one further up needs it to
    // be true. A null node is not excluded.
    for (const auto* above = node; above; above = above->Parent()) {
        if (const auto* mark = above->GetComponent<ExcludeFromBounds>();
            mark && (above == node || mark->excludeChildren))
            return true;
    }
    return false;
}

bool ExcludeFromBounds::TryGetCombinedColliderBounds(const Engine::Transform& root, Engine::Bounds& bounds)
{
    return Combine<Engine::Collider>(root, bounds);
}

bool ExcludeFromBounds::TryGetCombinedRendererBounds(const Engine::Transform& root, Engine::Bounds& bounds)
{
    return Combine<Engine::Renderer>(root, bounds);
}

} // namespace Tillora
