/*
 * Hands its site to the active SimulatedSite and draws the same site under its own node. Offer
 * runs on enabling, on a change of loader and on a new site. It erases the old drawing first, so
 * that no second copy piles up and none stays behind when another provider is active.
 */
#include "engine/xr/site/XrSite.h"

#include "engine/scene3d/drawing/Material.h"
#include "engine/scene3d/drawing/MeshRenderer.h"
#include "engine/xr/XrManager.h"
#include "engine/xr/site/SimulatedSite.h"

namespace Engine {

void XrSite::SetSite(Site value)
{
    site = std::move(value);
    // Written as `!(width > 0)` to catch NaN too. Dropping null images keeps SitePicture::Height
    // from dividing by zero.
    std::erase_if(site.pictures, [](const SitePicture& each) { return each.image.isNull() || !(each.width > 0); });
    if (IsActiveAndEnabled())
        Offer();
}

void XrSite::OnEnable()
{
    Listen(XrManager::OnLoaderChanged, &XrSite::Offer);
    Offer();
}

void XrSite::Offer()
{
    Erase();
    if (auto* provider = XrManager::Active<SimulatedSite>()) {
        provider->SetSite(site);
        // In a running session the walker keeps their place; otherwise the camera goes to the new
        // site's start.
        if (!provider->IsRunning())
            provider->Reset();
        Draw();
    }
}

void XrSite::Draw()
{
    drawing = GetNode()->CreateChild<Transform>("Simulated Site");
    drawing->MakeBatchRoot();
    const auto add = [this](Primitive::Shape shape, const MaterialPtr& material, const Pose& pose, QVector3D size) {
        auto* node = drawing->CreateChild<Transform>();
        node->SetLayer(Layers::Define(Layer));
        node->SetLocal(pose.position, pose.rotation, size);
        node->AddComponent<MeshRenderer>(Primitive::MeshOf(shape), std::vector{material});
    };
    for (const SitePart& part : site.parts) {
        // Drawn a hair smaller, so that whatever virtual lies on a real surface shows.
        const QVector3D inset = part.solid ? QVector3D(0.004f, 0.004f, 0.004f) : QVector3D();
        add(part.shape, Material::Lit(part.color), {part.bounds.center, part.rotation}, part.bounds.Size() - inset);
    }
    // A picture lies in its XZ plane, so the quad is turned by 90 degrees about X within the
    // picture's pose.
    for (const SitePicture& picture : site.pictures) {
        add(Primitive::Shape::Quad, Material::Unlit(Qt::white, picture.image), picture.pose * Pose{{}, Euler(90, 0, 0)},
            {picture.width, picture.Height(), 1});
    }
    Set(shown, true);
}

void XrSite::Erase()
{
    if (drawing)
        drawing->Destroy();
    Set(shown, false);
}

} // namespace Engine
