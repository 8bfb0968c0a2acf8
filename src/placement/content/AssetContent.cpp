/*
 * Moves content between layers and measures it, either from its renderers in a chosen space or
 * from the bare meshes. Content with nothing to measure gets zero bounds and a log entry.
 */
#include "placement/content/AssetContent.h"

#include "engine/scene3d/drawing/Renderer.h"

namespace Tillora {
namespace {

Bounds OrZero(const std::optional<Bounds>& bounds)
{
    if (!bounds)
        Log::Info("no bounds found for model");
    return bounds.value_or(Bounds());
}

} // namespace

void AssetContent::SetLayerRecursively(const QString& layerName)
{
    // An unknown name leaves the whole subtree on its present layers.
    if (const auto layer = Engine::Layers::Find(layerName))
        GetTransform()->SetLayerRecursively(*layer);
    else
        Log::Error("MRSceneObjectPlacement layer not found!");
}

Bounds ModelAssetContent::GetContentBounds(const Transform* space) const
{
    return OrZero(Engine::RendererBoundsOf(*GetNode(), space));
}

Bounds ModelAssetContent::CalculateMeshFilterBounds(const Node& root)
{
    // Stays empty until the first mesh, so the origin is not counted in by mistake. Two equal
    // meshes placed 5 units apart give the bounds of one, since positions are ignored.
    std::optional<Bounds> total;
    for (const auto* renderer : Engine::ActiveRenderersIn(root)) {
        if (renderer->GetMesh())
            Accumulate(total, renderer->GetMesh()->LocalBounds());
    }
    return OrZero(total);
}

} // namespace Tillora
