#pragma once

#include "engine/scene3d/drawing/Primitives.h"
#include "engine/scene3d/drawing/Renderer.h"

namespace Engine {

/// Draws a given mesh. In QML: `MeshRenderer { shape: Primitive.Sphere; color: "#80ff0000"; lit: false }`.
class MeshRenderer : public Renderer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Primitive::Shape shape READ GetShape WRITE SetShape)
    // These are of the renderer's own first material.
    Q_PROPERTY(QColor color READ Color WRITE SetColor)
    Q_PROPERTY(bool lit READ IsLit WRITE SetLit)
    Q_PROPERTY(bool doubleSided READ IsDoubleSided WRITE SetDoubleSided)

public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

    const MeshPtr& GetMesh() const override { return mesh; }
    void SetMesh(MeshPtr value);
    Primitive::Shape GetShape() const { return shape; }
    void SetShape(Primitive::Shape value);

    QColor Color() const;
    /// Also makes the material transparent or opaque, as the colour is.
    void SetColor(const QColor& color);
    bool IsLit() const;
    void SetLit(bool lit) { OwnMaterial().SetShader(lit ? Shader::Lit() : Shader::Unlit()); }
    bool IsDoubleSided() const;
    void SetDoubleSided(bool doubleSided) { OwnMaterial().SetDoubleSided(doubleSided); }

    Component* Copy() const override;

private:
    const Material* FirstMaterial() const { return Materials().empty() ? nullptr : Materials().front().get(); }

    MeshPtr mesh;
    Primitive::Shape shape = Primitive::Shape::None;
};

} // namespace Engine
