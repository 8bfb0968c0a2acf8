/*
 * Records the materials of all renderers below a node on waking, so that highlighting can swap
 * them for a transparent one and put them back. The two concrete wrappers differ in where the
 * effect sits: one effect on the wrapper's own node, or one on each renderer's node. Both work
 * from the recorded list, so a renderer added later takes part only after StoreHierarchyMaterials
 * runs again.
 */
#include "placement/highlight/HighlightWrapper.h"

namespace Tillora {

using Engine::HighlightEffect;

void HighlightWrapper::OnWake()
{
    // One material is shared by all wrappers that were given none of their own.
    static const auto HLP_FullyTransparent = Engine::Material::Unlit(Qt::transparent);
    if (!TransparentMaterial)
        TransparentMaterial = HLP_FullyTransparent;
    StoreHierarchyMaterials();
}

void HighlightWrapper::OnStart()
{
    if (EnableOnStart)
        EnableHighlight();
}

void HighlightWrapper::StoreHierarchyMaterials()
{
    // Call this only while the original materials are on; otherwise the transparent one is
    // recorded as the original.
    originalMaterials.clear();
    for (auto* renderer : GetNode()->GetComponentsInChildren<Engine::Renderer>()) {
        // A renderer without materials is left out, and therefore gets no effect from
        // HLP_IndependentChildren either.
        if (!renderer->Materials().empty())
            originalMaterials.emplace_back(renderer, renderer->Materials());
    }
}

std::vector<Engine::Renderer*> HighlightWrapper::StoredRenderers() const
{
    std::vector<Engine::Renderer*> renderers;
    for (const auto& [renderer, materials] : originalMaterials) {
        if (renderer)
            renderers.push_back(renderer);
    }
    return renderers;
}

void HighlightWrapper::SwitchToTransparentMaterial() const
{
    for (auto* renderer : StoredRenderers())
        renderer->FillMaterials(TransparentMaterial);
}

void HighlightWrapper::SwitchToOriginalMaterial() const
{
    for (const auto& [renderer, materials] : originalMaterials) {
        if (renderer)
            renderer->SetMaterials(materials);
    }
}

void HighlightWrapper::SwitchOn(HighlightEffect& highlight) const
{
    // Without a style, the effect keeps the settings it already has.
    if (HighlightStyle)
        highlight.SetStyle(*HighlightStyle);
    highlight.SetHighlighted(true);
}

HighlightEffect* HLP_TransparentMesh::GetHighlightEffectRefrence()
{
    if (!effect)
        effect = GetNode()->GetOrAddComponent<HighlightEffect>();
    return effect;
}

void HLP_TransparentMesh::EnableHighlight()
{
    SwitchToTransparentMaterial();
    SwitchOn(*GetHighlightEffectRefrence());
}

void HLP_TransparentMesh::DisableHighlight()
{
    SwitchToOriginalMaterial();
    GetHighlightEffectRefrence()->SetHighlighted(false);
}

void HLP_IndependentChildren::EnableHighlight()
{
    // MakeTransparent is read again on disabling, so it must not change while the highlight is on.
    if (MakeTransparent)
        SwitchToTransparentMaterial();
    for (const auto* renderer : StoredRenderers())
        SwitchOn(*renderer->GetNode()->GetOrAddComponent<HighlightEffect>());
}

void HLP_IndependentChildren::DisableHighlight()
{
    if (MakeTransparent)
        SwitchToOriginalMaterial();
    for (const auto* renderer : StoredRenderers()) {
        // Only looks for the effect, so that disabling a highlight that was never on adds no
        // components.
        if (auto* highlight = renderer->GetComponent<HighlightEffect>())
            highlight->SetHighlighted(false);
    }
}

} // namespace Tillora
