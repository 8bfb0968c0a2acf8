/*
 * Listens for fingers coming down while input is resumed and sorts each touch by casting rays from
 * the camera. A touch over the UI layers ends there; otherwise a second ray against the marker
 * layers decides between OnMarkerTapped and OnEmptyTapped. At most one of the two is raised per
 * touch.
 */
#include "features/ar/inspection/markers/InspectionInputHandler.h"

#include "engine/scene3d/Input.h"
#include "engine/scene3d/physics/Physics.h"
#include "engine/scene3d/view/Camera.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"

namespace Tillora {
namespace {

constexpr float MaxDistance = 100;

QString Describe(const QVector2D& point)
{
    return Format("({:.1f}, {:.1f})", point.x(), point.y());
}

} // namespace

InspectionInputHandler::InspectionInputHandler(Engine::Camera* camera, Engine::LayerMask markerLayerMask,
                                               Engine::LayerMask uiLayerMask)
    : _arCamera(camera)
    , _markerLayerMask(markerLayerMask)
    , _uiLayerMask(uiLayerMask)
{
}

InspectionInputHandler::~InspectionInputHandler()
{
    // The subscription calls back into this object, so it must end before the object does.
    PauseInput();
}

void InspectionInputHandler::PauseInput()
{
    fingerDown.Cancel();
}

void InspectionInputHandler::ResumeInput()
{
    PauseInput();
    fingerDown = Engine::Input::OnFingerDown().Add(this, &InspectionInputHandler::OnFingerDown);
}

void InspectionInputHandler::OnFingerDown(const Engine::Touch& touch)
{
    const QVector2D point = touch.position;
    if (IsOverUI(point))
        return Log::Info("[InspectionInputHandler] Touch ignored: Over UI at {0}", Describe(point));
    Log::Info("[InspectionInputHandler] Finger Down at {0}", Describe(point));
    // Without a camera there is no ray to cast, and the touch raises neither event.
    if (!_arCamera)
        return;

    Log::Info("[InspectionInputHandler] Raycasting for marker at {0} using mask {1}...", Describe(point),
              _markerLayerMask);
    const auto hit = Engine::Physics::Raycast(_arCamera->ScreenPointToRay(point), MaxDistance, _markerLayerMask);
    if (!hit) {
        Log::Info("[InspectionInputHandler] Raycast hit nothing");
        return OnEmptyTapped.Raise();
    }
    Log::Info("[InspectionInputHandler] Raycast hit: {0} on layer {1}", hit->transform->Name(),
              Engine::Layers::NameOf(hit->transform->Layer()));
    // The collider may sit on a part below the marker, so the component is sought upwards from
    // what was hit.
    if (auto* marker = hit->transform->GetComponentInParent<InspectionMarkerInteractable>()) {
        Log::Info("[InspectionInputHandler] Hit marker: {}", marker->MarkerId());
        return OnMarkerTapped.Raise(marker);
    }
    Log::Info("[InspectionInputHandler] Hit object has no InspectionMarkerInteractable component");
    OnEmptyTapped.Raise();
}

bool InspectionInputHandler::IsOverUI(const QVector2D& screenPoint) const
{
    // An empty mask or a missing camera counts as no UI. The ray has no limit and no distances are
    // compared, so a UI part behind a marker blocks the touch too.
    return _uiLayerMask && _arCamera
        && Engine::Physics::Raycast(_arCamera->ScreenPointToRay(screenPoint), INFINITY, _uiLayerMask).has_value();
}

} // namespace Tillora
