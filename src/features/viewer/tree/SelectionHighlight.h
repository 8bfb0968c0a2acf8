#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/drawing/HighlightEffect.h"
#include "engine/scene3d/drawing/Renderer.h"

#include <unordered_map>

namespace Tillora {

/// Outlines and tints nodes, and gives them their own look back.
class SelectionHighlight {
public:
    void Add(Engine::Transform& node);
    void Clear();

    QColor outlineColor = QColor::fromRgbF(0.3F, 0.7F, 1);
    float outlineWidth = 0.6F;
    float glowWidth = 0;
    /// Its alpha is also how strongly it is mixed in.
    QColor selectedTintColor = QColor::fromRgbF(0.3F, 0.5F, 1, 0.4F);

private:
    struct Original {
        Ref<Engine::Renderer> renderer;
        std::vector<Engine::MaterialPtr> materials;
    };

    void Tint(Engine::Renderer& renderer);
    Engine::MaterialPtr TintedCopyOf(const Engine::MaterialPtr& material);

    std::vector<Ref<Engine::HighlightEffect>> activeHighlights;
    std::unordered_map<const Engine::Renderer*, Original> originalMaterials;
    /// Thousands of elements share a few materials, and so do their copies.
    std::unordered_map<Engine::MaterialPtr, Engine::MaterialPtr> tintedCopies;
};

} // namespace Tillora
