/*
 * Keeps the material slots of a renderer and tells the stage what happens to it. Enabling puts the
 * renderer on the stage and disabling takes it off; in between, a new mesh is reported as a redraw
 * and new materials as the lighter relook. Bounds are worked out on request from the mesh and the
 * transform, for one renderer or for a whole subtree.
 */
#include "engine/scene3d/drawing/Renderer.h"

#include "engine/scene3d/drawing/Stage.h"

namespace Engine {
namespace {

// Goes depth first. An inactive child cuts off all that is below it, but the node passed in is not
// tested itself.
void CollectActive(const Node& node, std::vector<Renderer*>& found)
{
    for (auto* component : node.Components()) {
        if (auto* renderer = qobject_cast<Renderer*>(component))
            found.push_back(renderer);
    }
    for (const auto* child : node.Children()) {
        if (child->IsActive())
            CollectActive(*child, found);
    }
}

} // namespace

Bounds Renderer::WorldBounds() const
{
    const Bounds local = GetMesh() ? GetMesh()->LocalBounds() : Bounds();
    // Without a mesh, the default bounds still go through the transform, even for a renderer in
    // world space.
    const bool placed = (IsInWorldSpace() && GetMesh()) || !GetTransform();
    return placed ? local : local.Transformed(GetTransform()->LocalToWorld());
}

Bounds Renderer::BoundsIn(const Transform& ancestor) const
{
    if (IsInWorldSpace() || !GetMesh() || !GetTransform())
        return WorldBounds().Transformed(ancestor.WorldToLocal());
    // Going straight to the ancestor transforms the box once; by way of the world it would be done
    // twice, and could grow with each turn.
    return GetMesh()->LocalBounds().Transformed(GetTransform()->LocalTo(&ancestor));
}

void Renderer::SetMaterials(std::vector<MaterialPtr> value)
{
    materials = std::move(value);
    Stage::Relook(*this);
}

void Renderer::FillMaterials(const MaterialPtr& material)
{
    SetMaterials(std::vector(std::max<std::size_t>(materials.size(), 1), material));
}

Material& Renderer::OwnMaterial()
{
    if (materials.empty())
        materials.emplace_back();
    // A count of 0 is an empty slot, which gets a white lit material; above 1 the material is
    // shared and is cloned. With exactly 1 it is already our own, and nothing is reported.
    if (auto& first = materials.front(); first.use_count() != 1) {
        first = first ? first->Clone() : Material::Lit(Qt::white);
        Stage::Relook(*this);
    }
    return *materials.front();
}

void Renderer::OnEnable()
{
    if (GetTransform())
        Stage::Add(*this);
    else
        Log::Error("A renderer must be on a transform");
}

void Renderer::OnDisable()
{
    Stage::Remove(*this);
}

void Renderer::Redraw() const
{
    Stage::Redraw(*this);
}

std::vector<Renderer*> ActiveRenderersIn(const Node& root)
{
    std::vector<Renderer*> found;
    CollectActive(root, found);
    return found;
}

std::optional<Bounds> RendererBoundsOf(const Node& root, const Transform* space)
{
    std::optional<Bounds> total;
    for (const auto* renderer : ActiveRenderersIn(root))
        Accumulate(total, space ? renderer->BoundsIn(*space) : renderer->WorldBounds());
    return total;
}

} // namespace Engine
