/*
 * Turns a screen point into a target by testing detected planes and physics colliders and taking
 * the nearer. The centre ray of each update and the tap on a lifted finger share one Raycast
 * method, but each has its own targets, chosen through SetCombinedLayerMask. The result is kept in
 * TargetPose and TargetObject and then raised as an event; the centre ray also moves the reticle.
 */
#include "features/ar/manipulation/ARInteractor.h"

#include "placement/objects/SceneObject.h"

namespace Tillora {
namespace {

using enum RaycastingMode;
namespace Axis = Engine::Axis;

constexpr float MaxDistance = 100;
constexpr float Negligible = 1e-5F;

template<class T>
void FindIfUnset(Ref<T>& reference, std::string_view name)
{
    // A reference that was set beforehand wins over the search. A failed search is only logged, so
    // later code has to check these references for null.
    if (!reference)
        reference = Node::Root()->GetComponentInChildren<T>();
    if (!reference)
        Log::Error("AR Tool manager error. {0} refrence not set and no instance found in the scene.", name);
}

QVector3D ProjectOnPlane(const QVector3D& vector, const QVector3D& normal)
{
    // The normal must have length 1. For example, (1, 2, 0) with normal (0, 1, 0) loses its part
    // along the normal and gives (1, 0, 0).
    return vector - normal * QVector3D::dotProduct(vector, normal);
}

} // namespace

void ARInteractor::OnWake()
{
    FindIfUnset(arRaycastManager, "AR Raycast Manager");
    FindIfUnset(arCamera, "AR Camera");
    FindIfUnset(arPlaneManager, "AR Plane Manager");
    // By default the centre ray sees planes only and a tap sees placed objects only.
    SetCombinedLayerMask(ScreenCenter, true, false);
    SetCombinedLayerMask(OnTap, false, true);
    Reticle->SetActive(false);
}

void ARInteractor::OnEnable()
{
    Listen(Engine::Input::OnFingerUp(), [this](const Engine::Touch& touch) {
        if (IsTapRaycasting && Counts(touch))
            Raycast(touch.position, OnTap);
    });
    EnableManagers();
}

void ARInteractor::OnDisable()
{
    // A gesture still running gets its ended event here, so listeners are not left in the middle
    // of one.
    EndGesture();
    DisableManagers();
}

void ARInteractor::OnUpdate()
{
    if (IsCenterRaycasting && arCamera)
        Raycast(arCamera->ScreenCenter(), ScreenCenter);
    if (!IsTargetVisible)
        Reticle->SetActive(false);
    if (IsGestureEnabled)
        RecogniseGestures();
}

void ARInteractor::StartTapping(bool returnsBody)
{
    tapReturnsRigidbody = returnsBody;
    IsTapRaycasting = true;
    IsTargetVisible = false;
}

void ARInteractor::OnStopRaycastCenter()
{
    IsCenterRaycasting = false;
    if (std::exchange(IsTargetVisible, false))
        Reticle->SetActive(false);
}

void ARInteractor::OnStopAllRaycast()
{
    OnStopRaycastCenter();
    OnStopRaycastTap();
}

void ARInteractor::SetCombinedLayerMask(RaycastingMode mode, bool scanPlanes, bool placedObjects)
{
    // Without this return, None would fall into the centre branch of both choices below.
    if (mode == None)
        return;
    (mode == OnTap ? TapRaycastTargets : CenterRaycastTargets) =
        placedObjects ? Engine::Layers::MaskOf(ARToolAddedObjectLayers) : 0;
    (mode == OnTap ? TapARRaycasting : CenterARRaycasting) = scanPlanes;
}

void ARInteractor::SetManagersEnabled(bool value)
{
    if (arPlaneManager)
        arPlaneManager->SetEnabled(value);
    if (arRaycastManager)
        arRaycastManager->SetEnabled(value);
}

void ARInteractor::Raycast(const QVector2D& screenPoint, RaycastingMode mode)
{
    if (!arCamera)
        return;
    EnableManagers();
    const bool tapped = mode == OnTap;
    const Engine::Ray ray = arCamera->ScreenPointToRay(screenPoint);
    const auto plane = (tapped ? TapARRaycasting : CenterARRaycasting) ? RaycastPlanes(screenPoint) : std::nullopt;
    const auto hit = Engine::Physics::Raycast(ray, MaxDistance, tapped ? TapRaycastTargets : CenterRaycastTargets);

    // Equal distances go to the plane. With a plane 1.5 m away and a collider at 2 m, the plane
    // wins and TargetObject becomes null; with the collider at 1.2 m, TakeHit sets the target.
    if (plane && (!hit || plane->position.distanceToPoint(ray.origin) <= hit->point.distanceToPoint(ray.origin))) {
        TargetPose = *plane;
        TargetObject = nullptr;
    } else if (hit) {
        TakeHit(*hit, mode);
    } else {
        // Only a missed tap is reported. A missed centre ray leaves the previous target and the
        // reticle as they were.
        if (tapped)
            RaycastTapHitUnsuccessful.Raise();
        return;
    }

    if (!tapped) {
        if (IsTargetVisible
            && (Reticle->Position() != TargetPose.position || Reticle->Rotation() != TargetPose.rotation))
            Reticle->SetPositionAndRotation(TargetPose.position, TargetPose.rotation);
        Reticle->SetActive(IsTargetVisible);
    }
    CallRaycastHitSuccessful(TargetPose, TargetObject);
}

std::optional<Engine::Pose> ARInteractor::RaycastPlanes(const QVector2D& screenPoint) const
{
    const auto hits = arRaycastManager ? arRaycastManager->Raycast(screenPoint) : std::vector<Engine::XrRaycastHit>();
    if (hits.empty())
        return std::nullopt;
    // Headed by the world's axes, so that what stands on the reticle keeps its heading from one surface to the next.
    const QVector3D up = hits.front().pose.Up();
    QVector3D forward = ProjectOnPlane(Axis::Forward, up);
    // On a surface whose normal lies along the world's forward axis the projection shrinks to
    // nothing and gives no heading, so the right axis, which lies in that surface, takes over.
    if (forward.length() < Negligible)
        forward = ProjectOnPlane(Axis::Right, up);
    return Engine::Pose{hits.front().pose.position, Engine::LookRotation(forward.normalized(), up)};
}

void ARInteractor::TakeHit(const Engine::RaycastHit& hit, RaycastingMode mode)
{
    const QVector3D toCamera = arCamera->GetTransform()->Position() - hit.point;
    // The pose's up axis points from the hit to the camera. At practically zero distance there is
    // no direction, so the rotation stays neutral.
    TargetPose = {hit.point,
                  toCamera.length() < Negligible ? QQuaternion() : QQuaternion::rotationTo(Axis::Up, toCamera)};
    const auto* body =
        mode == OnTap && tapReturnsRigidbody ? hit.transform->GetComponentInParent<SceneObject>() : nullptr;
    // A collider with no SceneObject at or above it is reported as its own node.
    TargetObject = body ? body->GetTransform() : hit.transform.Get();
}

} // namespace Tillora
