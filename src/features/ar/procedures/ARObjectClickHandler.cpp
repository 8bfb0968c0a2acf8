/*
 * Turns taps on an object into opening, closing or expanding its info panel. `Setup` supplies the
 * prefab and texts, and `EnsureCollider` gives the object something to hit. From then on
 * `OnUpdate` passes each new touch to `HandleTap`, which compares how far along the ray the panel
 * and the object lie. `currentPanelInstance` decides between opening and closing, while
 * `isExpanded` records which text the open panel shows.
 */
#include "features/ar/procedures/ARObjectClickHandler.h"

#include "engine/scene3d/Input.h"
#include "features/ar/procedures/ARInfoPanelController.h"
#include "features/ar/session/ARCamera.h"

namespace Tillora {
namespace {

using Engine::Bounds;
using Engine::Transform;

/// How far along the ray the nearest collider on or below `node` is. What else lies between does not count.
float DistanceTo(const Transform* node, const Engine::Ray& ray)
{
    // Infinity stands for no hit, so a closed panel or a missed collider loses every comparison in
    // `HandleTap`.
    float nearest = INFINITY;
    if (!node)
        return nearest;
    for (auto* collider : node->GetComponentsInChildren<Engine::Collider>()) {
        if (!collider->IsActiveAndEnabled() || collider->GetTransform()->Layer() == Engine::Layers::IgnoreRaycast)
            continue;
        if (const auto hit = collider->Raycast(ray))
            nearest = std::min(nearest, hit->distance);
    }
    return nearest;
}

bool IsGroundTarget(const Node* node)
{
    // Climbs through the parents; a null parent ends the search with false.
    return node && (node->Name() == "GroundTargetParent" || IsGroundTarget(node->Parent()));
}

/// Around the labels below `object`, or else around all that it draws.
std::optional<Bounds> TappableBox(const Transform& object)
{
    std::optional<Bounds> labels;
    std::optional<Bounds> drawn;
    for (const auto* renderer : Engine::ActiveRenderersIn(object)) {
        // A label on the object itself is left out here and can count only towards `drawn`.
        if (qobject_cast<const Engine::TextLabel*>(renderer) && renderer->GetTransform() != &object)
            Engine::Accumulate(labels, renderer->BoundsIn(object));
        if (!IsGroundTarget(renderer->GetNode()))
            Engine::Accumulate(drawn, renderer->WorldBounds());
    }
    if (drawn)
        drawn->center = object.InverseTransformPoint(drawn->center);
    return labels ? labels : drawn;
}

} // namespace

void ARObjectClickHandler::Setup(Transform* panelPrefab, const QString& title, const QString& description,
                                 OffScreenIndicatorManager* indicatorManager)
{
    detailPanelPrefab = panelPrefab;
    detailTitle = title;
    detailDescription = description;
    _indicatorManager = indicatorManager;
}

Routine ARObjectClickHandler::EnsureCollider()
{
    // The check for a collider follows the wait, so one that is added earlier in the frame is
    // kept.
    co_await EndOfFrame();
    if (GetComponent<Engine::Collider>())
        co_return;
    if (const auto box = TappableBox(*GetTransform())) {
        auto* collider = GetNode()->AddComponent<Engine::BoxCollider>();
        collider->SetCenter(box->center);
        // Flat text has hardly any depth; a box of depth 0 becomes 0.1 deep.
        collider->SetSize({box->Size().toVector2D(), std::max(box->Size().z(), 0.1F)});
    } else {
        GetNode()->AddComponent<Engine::SphereCollider>()->SetRadius(0.1F);
    }
}

void ARObjectClickHandler::OnUpdate()
{
    if (const auto pointer = Engine::Input::Pointer(); pointer && pointer->phase == Engine::Touch::Phase::Began)
        HandleTap(pointer->position);
}

void ARObjectClickHandler::HandleTap(const QVector2D& screenPoint)
{
    const auto* camera = FindARCamera();
    if (!camera)
        return;
    const Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    const float toObject = DistanceTo(GetTransform(), ray);
    // With the panel at 1.2 and the object at 1.5, the tap belongs to the panel. If the ray misses
    // the panel but meets the object, the panel is opened or closed. If it misses both, nothing
    // happens.
    if (DistanceTo(currentPanelInstance, ray) < toObject)
        ToggleExpansion();
    else if (std::isfinite(toObject))
        currentPanelInstance ? ClosePanel() : OpenPanel(*camera);
}

void ARObjectClickHandler::OpenPanel(const Engine::Camera& camera)
{
    if (!detailPanelPrefab)
        return;
    auto* panel = detailPanelPrefab->Clone(Node::Root());
    panel->SetPositionAndRotation(GetTransform()->Position() + Engine::Axis::Up * 0.3F,
                                  camera.GetTransform()->Rotation());
    // The panel becomes a sibling, not a child, of the object. As a child, its colliders would
    // count towards the object's distance too, and a tap on the panel could no longer come out
    // nearer.
    panel->SetParentKeepingWorldPose(GetNode()->Parent());
    panel->SetActive(true);
    if (auto* controller = panel->GetComponent<ARInfoPanelController>())
        controller->SetContent(detailTitle);
    if (_indicatorManager)
        _indicatorManager->AddTrackedObject(panel);
    currentPanelInstance = panel;
    // The flag may still be true from an earlier panel, and the first tap on this one would then
    // show the title again.
    isExpanded = false;
}

void ARObjectClickHandler::ClosePanel()
{
    // `OnDestroy` comes here too, with or without an open panel. Since the panel is not below the
    // object, it has to be destroyed explicitly.
    if (!currentPanelInstance)
        return;
    if (_indicatorManager)
        _indicatorManager->RemoveTrackedObject(currentPanelInstance);
    currentPanelInstance->Destroy();
}

void ARObjectClickHandler::ToggleExpansion()
{
    auto* controller = currentPanelInstance->GetComponent<ARInfoPanelController>();
    if (!controller)
        return;
    // Flipped only once a controller is found, so that the flag matches the text on show.
    isExpanded = !isExpanded;
    controller->SetContent(isExpanded ? detailDescription : detailTitle);
    controller->AnimateExpansion(isExpanded);
}

} // namespace Tillora
