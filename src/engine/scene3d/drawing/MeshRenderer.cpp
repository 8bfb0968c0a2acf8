/*
 * Holds the mesh of a renderer and passes its colour and lighting properties on to the first
 * material, which setters reach through `OwnMaterial` so that other users of a shared one keep
 * their look.
 */
#include "engine/scene3d/drawing/MeshRenderer.h"

namespace Engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
    : mesh(std::move(mesh))
{
    SetMaterials(std::move(materials));
}

void MeshRenderer::SetMesh(MeshPtr value)
{
    mesh = std::move(value);
    shape = Primitive::Shape::None;
    Redraw();
}

void MeshRenderer::SetShape(Primitive::Shape value)
{
    // `SetMesh` resets the shape to None, so the shape is stored only afterwards.
    SetMesh(Primitive::MeshOf(value));
    shape = value;
}

QColor MeshRenderer::Color() const
{
    return FirstMaterial() ? FirstMaterial()->Color() : QColor(Qt::white);
}

void MeshRenderer::SetColor(const QColor& color)
{
    auto& material = OwnMaterial();
    material.SetColor(color);
    material.SetTransparent(color.alphaF() < 1);
}

bool MeshRenderer::IsLit() const
{
    return !FirstMaterial() || FirstMaterial()->GetShader() != Shader::Unlit();
}

bool MeshRenderer::IsDoubleSided() const
{
    return FirstMaterial() && FirstMaterial()->IsDoubleSided();
}

Component* MeshRenderer::Copy() const
{
    // Both renderers share the materials from here on, until a setter on either one clones the
    // first.
    auto* copy = new MeshRenderer(mesh, Materials());
    copy->shape = shape;
    return copy;
}

} // namespace Engine
