#pragma once

#include "engine/scene3d/Component3D.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/drawing/Material.h"

namespace Engine {

/// Draws a mesh at its transform while it is enabled, each part with the material in that slot (or the last one).
class Renderer : public Component3D, public Copyable, public MeshSource {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Whether the mesh is in world space, and the transform's pose has no effect.
    virtual bool IsInWorldSpace() const { return false; }
    Bounds WorldBounds() const;
    Bounds BoundsIn(const Transform& ancestor) const;

    /// Shared with whoever else has them.
    const std::vector<MaterialPtr>& Materials() const { return materials; }
    void SetMaterials(std::vector<MaterialPtr> value);
    void SetMaterial(MaterialPtr material) { SetMaterials({std::move(material)}); }
    /// Puts `material` in every slot, and in at least one.
    void FillMaterials(const MaterialPtr& material);
    /// The first material, copied first when others share it, so that a change shows only here.
    Material& OwnMaterial();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Redraw() const;

private:
    std::vector<MaterialPtr> materials;
};

/// While one lasts, the views hear of each renderer that changes once, when the last one ends: for changes to many.
class GatheredChanges {
public:
    GatheredChanges();
    ~GatheredChanges();
    GatheredChanges(const GatheredChanges&) = delete;
    GatheredChanges& operator=(const GatheredChanges&) = delete;
};

/// The renderers on `root` and below it that no inactive node below `root` hides.
std::vector<Renderer*> ActiveRenderersIn(const Node& root);
/// The bounds of those, in world space or in that of an ancestor; none when there are none.
std::optional<Bounds> RendererBoundsOf(const Node& root, const Transform* space = nullptr);

} // namespace Engine
