#include "features/viewer/tree/SelectionHighlight.h"

namespace Tillora {

void SelectionHighlight::Add(Engine::Transform& node)
{
    const Engine::GatheredChanges once;
    auto* effect = node.GetComponent<Engine::HighlightEffect>();
    if (!effect) {
        effect = node.AddComponent<Engine::HighlightEffect>();
        effect->SetStyle(
            Engine::HighlightStyle{.outlineWidth = outlineWidth, .glow = 1, .glowWidth = glowWidth, .seeThrough = 0.3F}
                .Colored(outlineColor));
    }
    effect->SetHighlighted(true);
    activeHighlights.emplace_back(effect);

    const auto renderers = Engine::ActiveRenderersIn(node);
    originalMaterials.reserve(originalMaterials.size() + renderers.size());
    for (auto* renderer : renderers)
        Tint(*renderer);
}

void SelectionHighlight::Tint(Engine::Renderer& renderer)
{
    // A node and its descendant can both be added: only the first time are the materials the true ones.
    if (!originalMaterials.try_emplace(&renderer, Original{&renderer, renderer.Materials()}).second)
        return;
    auto materials = renderer.Materials();
    for (auto& material : materials) {
        if (material)
            material = TintedCopyOf(material);
    }
    renderer.SetMaterials(std::move(materials));
}

Engine::MaterialPtr SelectionHighlight::TintedCopyOf(const Engine::MaterialPtr& material)
{
    auto& copy = tintedCopies[material];
    if (!copy) {
        const QColor base = material->Color();
        const auto mixed = [&](float (QColor::*channel)() const) {
            return std::lerp((base.*channel)(), (selectedTintColor.*channel)(), selectedTintColor.alphaF());
        };
        copy = material->Clone();
        copy->SetColor(QColor::fromRgbF(mixed(&QColor::redF), mixed(&QColor::greenF), mixed(&QColor::blueF),
                                        mixed(&QColor::alphaF)));
    }
    return copy;
}

void SelectionHighlight::Clear()
{
    const Engine::GatheredChanges once;
    for (const auto& effect : std::exchange(activeHighlights, {})) {
        if (effect)
            effect->SetHighlighted(false);
    }
    for (auto& [key, original] : std::exchange(originalMaterials, {})) {
        if (original.renderer)
            original.renderer->SetMaterials(std::move(original.materials));
    }
    tintedCopies.clear();
}

} // namespace Tillora
