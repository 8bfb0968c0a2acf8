/*
 * Rebuilds a node with one tinted quad per plane whenever the provider's planes or the loader
 * change.
 */
#include "engine/xr/managers/XrPlaneManager.h"

#include "engine/scene3d/drawing/Material.h"
#include "engine/scene3d/drawing/MeshRenderer.h"
#include "engine/xr/XrManager.h"

namespace Engine {

void XrPlaneManager::SetPlanesVisible(bool visible)
{
    // exchange returns the old value, so setting the same one again redraws nothing.
    if (std::exchange(planesVisible, visible) != visible)
        Redraw();
}

void XrPlaneManager::OnEnable()
{
    Listen(XrProvider::OnPlanesChanged, &XrPlaneManager::Redraw);
    Listen(XrManager::OnLoaderChanged, &XrPlaneManager::Redraw);
    Redraw();
}

void XrPlaneManager::OnDisable()
{
    if (drawing)
        drawing->Destroy();
}

void XrPlaneManager::Redraw()
{
    // Comes before the early return, so that hiding the planes or losing the provider also clears
    // the old ones.
    if (drawing)
        drawing->Destroy();
    const auto* provider = XrManager::ActiveLoader();
    if (!provider || !planesVisible || !IsActiveAndEnabled())
        return;

    constexpr float Clearance = 0.004f;
    const MaterialPtr tint = Material::Unlit(QColor(90, 190, 255, 50));
    drawing = GetNode()->CreateChild<Transform>("Planes");
    drawing->MakeBatchRoot();
    for (const auto& [pose, size] : provider->Planes()) {
        auto* plane = drawing->CreateChild<Transform>("Plane");
        // The quarter turn about X lays the quad flat: its width runs along the plane's X, its
        // height along the plane's Z.
        plane->SetLocal(pose * (Axis::Up * Clearance), pose.rotation * Euler(90, 0, 0),
                        QVector3D(size.width(), size.height(), 1));
        plane->AddComponent<MeshRenderer>(Primitive::MeshOf(Primitive::Shape::Quad), std::vector{tint});
    }
}

} // namespace Engine
