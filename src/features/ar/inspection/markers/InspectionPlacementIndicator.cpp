/*
 * Casts a ray from the screen centre, remembers the latest hit and places a reticle node on it.
 * Detection and display are separate steps: UpdateSurfaceDetection refreshes the hit, and
 * UpdateIndicatorVisual then moves and shows the reticle, so callers run them in that order.
 */
#include "features/ar/inspection/markers/InspectionPlacementIndicator.h"

#include "engine/scene3d/drawing/MeshRenderer.h"
#include "engine/scene3d/physics/Collider.h"
#include "engine/xr/managers/XrRaycastManager.h"

namespace Tillora {
namespace {

constexpr float DefaultSize = 0.2F;

} // namespace

InspectionPlacementIndicator::InspectionPlacementIndicator(Engine::XrRaycastManager* raycastManager,
                                                           const Engine::Transform* reticleTemplate, Node* parent)
    : _arRaycastManager(raycastManager)
    , _spawnedIndicator(reticleTemplate ? reticleTemplate->Clone(parent) : CreateDefaultIndicator(parent))
{
    // There is no hit yet, so the reticle has no meaningful place to be shown at.
    _spawnedIndicator->SetActive(false);
}

Engine::Transform* InspectionPlacementIndicator::CreateDefaultIndicator(Node* parent)
{
    using namespace Engine;
    auto* quad = Primitive::Create(Primitive::Shape::Quad, parent);
    quad->SetName("DefaultPlacementIndicator");
    quad->SetLocal({}, Euler(90, 0, 0), {DefaultSize, DefaultSize, DefaultSize});
    auto* renderer = quad->GetComponent<MeshRenderer>();
    renderer->SetLit(false);
    renderer->SetColor(QColor::fromRgbF(1, 1, 1, 0.5F));
    // With a collider, the reticle itself could be struck by physics raycasts aimed at the scene
    // behind it.
    if (auto* collider = quad->GetComponent<Collider>())
        collider->Destroy();
    return quad;
}

bool InspectionPlacementIndicator::UpdateSurfaceDetection()
{
    if (!_arRaycastManager || !_arRaycastManager->camera)
        return false;
    const auto hits = _arRaycastManager->RaycastScreenCenter();
    // A miss clears the flag but leaves the old pose, so LastHitPose is current only while
    // HasValidHit is true.
    _hasValidHit = !hits.empty();
    if (_hasValidHit)
        _lastHitPose = hits.front().pose;
    return _hasValidHit;
}

void InspectionPlacementIndicator::Show() const
{
    SetVisible(true);
}

void InspectionPlacementIndicator::HideVisual() const
{
    SetVisible(false);
}

void InspectionPlacementIndicator::Hide()
{
    SetVisible(false);
    // From here UpdateIndicatorVisual does nothing until a raycast hits again; after HideVisual it
    // would bring the reticle straight back.
    _hasValidHit = false;
}

void InspectionPlacementIndicator::UpdateIndicatorVisual() const
{
    if (!_hasValidHit || !_spawnedIndicator)
        return;
    _spawnedIndicator->SetPositionAndRotation(_lastHitPose.position, _lastHitPose.rotation);
    SetVisible(true);
}

void InspectionPlacementIndicator::Cleanup() const
{
    if (_spawnedIndicator)
        _spawnedIndicator->Destroy();
}

void InspectionPlacementIndicator::SetVisible(bool visible) const
{
    if (_spawnedIndicator)
        _spawnedIndicator->SetActive(visible);
}

} // namespace Tillora
