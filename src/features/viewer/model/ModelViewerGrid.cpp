/*
 * Draws a reference grid as one large flat quad under the model, with the lines left to a shader.
 * Initialize must come first, since it settles shader and layer and creates the plane;
 * PositionAtModelBase then fits place, size and line spacing to the model. Both write their values
 * through the one material that the plane was given.
 */
#include "features/viewer/model/ModelViewerGrid.h"

#include "engine/scene3d/drawing/MeshRenderer.h"
#include "features/viewer/model/ViewerMaterials.h"

#include <cmath>

namespace Tillora {
namespace {

float SpacingFor(float diagonal)
{
    if (diagonal < 1)
        return 0.1F;
    return diagonal < 10 ? 1 : std::nearbyint(diagonal / 10);
}

} // namespace

void ModelViewerGrid::Initialize(const Engine::Shader* shader, int layer)
{
    if (layer >= 0)
        gridLayer = layer;
    if (shader)
        gridShader = shader;
    if (!gridShader)
        gridShader = ViewerMaterials::GridShader();
    // A second call keeps the plane, so the shader and layer that count are those known at the
    // first.
    if (!gridPlane)
        CreatePlane();
}

void ModelViewerGrid::CreatePlane()
{
    gridMaterial = std::make_shared<Engine::Material>(gridShader);
    gridMaterial->SetDoubleSided(true);
    gridMaterial->SetRenderQueue(Engine::Material::TransparentQueue - 100); // before the model's glass
    WriteShaderProperties();

    // It has no collider, so that a tap goes through it.
    gridPlane = GetNode()->CreateChild<Engine::Transform>("GridPlane");
    // The quad stands upright in its own XY plane; a quarter turn about X lays it flat.
    gridPlane->SetLocal({}, Engine::Euler(90, 0, 0), {gridSize, gridSize, gridSize});
    if (gridLayer >= 0)
        gridPlane->SetLayer(gridLayer);
    gridPlane->AddComponent<Engine::MeshRenderer>(Engine::Primitive::MeshOf(Engine::Primitive::Shape::Quad),
                                                  std::vector{gridMaterial});
}

void ModelViewerGrid::PositionAtModelBase(const Engine::Bounds& modelBounds)
{
    if (!gridPlane)
        return;
    const QVector3D size = modelBounds.Size();
    // A model 12 wide, 3 high and 8 deep gets an edge of 120, a fade distance of 48 and, from its
    // diagonal of 14.7, a spacing of 1. Small models still get an edge of 50.
    const float edge = std::max({10 * size.x(), 10 * size.z(), 50.0F});
    gridPlane->SetPosition({modelBounds.center.x(), modelBounds.Min().y(), modelBounds.center.z()});
    gridPlane->SetLocalScale({edge, edge, edge});
    gridSpacing = SpacingFor(size.length());
    fadeDistance = 0.4F * edge;
    WriteShaderProperties();
}

void ModelViewerGrid::SetVisible(bool visible)
{
    if (gridPlane)
        gridPlane->SetActive(visible);
}

void ModelViewerGrid::WriteShaderProperties() const
{
    gridMaterial->Set("_GridColor", gridColor);
    gridMaterial->Set("_GridSpacing", gridSpacing);
    gridMaterial->Set("_FadeDistance", fadeDistance);
    gridMaterial->Set("_SubGridColor", subGridColor);
    gridMaterial->Set("_AxisXColor", xAxisColor);
    gridMaterial->Set("_AxisZColor", zAxisColor);
}

} // namespace Tillora
