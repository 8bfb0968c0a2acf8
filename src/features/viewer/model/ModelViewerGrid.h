#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Transform.h"
#include "engine/scene3d/drawing/Material.h"

namespace Tillora {

/// The floor under the model: one quad, whose shader draws the lines.
class ModelViewerGrid : public Engine::Component {
    Q_OBJECT

public:
    void Initialize(const Engine::Shader* shader = nullptr, int layer = -1);
    /// Sizes and spaces the grid to suit a model with these world bounds.
    void PositionAtModelBase(const Engine::Bounds& modelBounds);
    void SetVisible(bool visible);
    bool IsVisible() const { return gridPlane && gridPlane->IsActive(); }

    float gridSize = 100;
    float gridSpacing = 1;
    float fadeDistance = 100;
    QColor gridColor = QColor::fromRgbF(0.6F, 0.6F, 0.6F, 0.8F);
    QColor subGridColor = QColor::fromRgbF(0.5F, 0.5F, 0.5F, 0.4F);
    QColor xAxisColor = QColor::fromRgbF(1, 0.2F, 0.2F);
    QColor zAxisColor = QColor::fromRgbF(0.2F, 0.2F, 1);
    const Engine::Shader* gridShader = nullptr;
    int gridLayer = -1; ///< Negative for the default layer.
    Ref<Engine::Transform> gridPlane;
    Engine::MaterialPtr gridMaterial;

private:
    void CreatePlane();
    void WriteShaderProperties() const;
};

} // namespace Tillora
