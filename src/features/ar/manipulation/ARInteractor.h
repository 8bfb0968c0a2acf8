#pragma once

#include "engine/scene3d/Input.h"
#include "engine/scene3d/physics/Physics.h"
#include "engine/xr/managers/XrPlaneManager.h"
#include "engine/xr/managers/XrRaycastManager.h"
#include "placement/SceneObjectConstants.h"

namespace Tillora {

enum class RaycastingMode { None, ScreenCenter, OnTap };

/// The input of AR manipulation: rays from the screen's centre or a lifted finger, and two-finger gestures.
/// It only reports; the reticle is all that it changes in the scene.
class ARInteractor : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::XrRaycastManager* arRaycastManager MEMBER arRaycastManager)
    Q_PROPERTY(Engine::XrPlaneManager* arPlaneManager MEMBER arPlaneManager)
    Q_PROPERTY(Engine::Camera* arCamera MEMBER arCamera)
    Q_PROPERTY(Engine::Transform* reticle MEMBER Reticle)
    Q_PROPERTY(QStringList addedObjectLayers MEMBER ARToolAddedObjectLayers)
    Q_PROPERTY(float twistSafeZone MEMBER twistSafeZone)
    Q_PROPERTY(float pinchSafeZone MEMBER pinchSafeZone)
    Q_PROPERTY(bool enableTouchSimulation MEMBER enableTouchSimulation)

public:
    void StartRaycastingARRuler() { IsCenterRaycasting = IsTargetVisible = true; }
    void StartRaycastingOjectPlaceTap() { StartTapping(true); }
    void StartRaycastingMRView() { StartTapping(false); }
    void OnStartRaycastTap() { IsTapRaycasting = true; }
    void OnStartRaycastCenter() { IsCenterRaycasting = true; }
    void OnStopRaycastTap() { IsTapRaycasting = false; }
    void OnStopRaycastCenter();
    void OnStopAllRaycast();
    void StopRaycasting(RaycastingMode) { OnStopAllRaycast(); }
    void SetShowTarget(bool show) { IsTargetVisible = show; }
    void EnableGestures() { IsGestureEnabled = true; }
    void DisableGestures();

    void SetCombinedLayerMask(RaycastingMode mode, bool scanPlanes, bool placedObjects);
    void SetRaycastingTargets(RaycastingMode mode, bool scanPlanes, bool placedObjects)
    {
        SetCombinedLayerMask(mode, scanPlanes, placedObjects);
    }

    void CallRaycastHitSuccessful(const Engine::Pose& pose, Transform* object) const
    {
        RaycastHitSuccessful.Raise(pose, object);
    }

    void EnableManagers() { SetManagersEnabled(true); }
    void DisableManagers() { SetManagersEnabled(false); }

    /// The object is null for a real surface.
    Event<Engine::Pose, Transform*> RaycastHitSuccessful;
    Event<> RaycastTapHitUnsuccessful;
    /// Degrees since the fingers came down, anticlockwise on the screen.
    Event<float> OnTwistGesture;
    /// The fingers' distance over the one at which they came down.
    Event<float> OnPinchGesture;
    Event<> OnTwistStarted;
    Event<> OnPinchStarted;
    Event<> OnTwistEnded;
    Event<> OnPinchEnded;

    Ref<Engine::XrRaycastManager> arRaycastManager;
    Ref<Engine::XrPlaneManager> arPlaneManager;
    Ref<Engine::Camera> arCamera;
    Ref<Transform> Reticle;
    QStringList ARToolAddedObjectLayers;
    float twistSafeZone = 15;
    float pinchSafeZone = 0.2F;
    /// Whether the mouse counts as fingers.
    bool enableTouchSimulation = true;

    Ref<Transform> TargetObject;
    Engine::Pose TargetPose;
    bool IsCenterRaycasting = false;
    bool IsTapRaycasting = false;
    bool IsTargetVisible = false;
    bool IsGestureEnabled = false;
    /// A tap on any collider within a placed object reports that object, not the collider's own node.
    bool tapReturnsRigidbody = false;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void StartTapping(bool returnsBody);
    void SetManagersEnabled(bool value);
    bool Counts(const Engine::Touch& touch) const { return enableTouchSimulation || touch.id >= 0; }

    void Raycast(const QVector2D& screenPoint, RaycastingMode mode);
    std::optional<Engine::Pose> RaycastPlanes(const QVector2D& screenPoint) const;
    void TakeHit(const Engine::RaycastHit& hit, RaycastingMode mode);

    void RecogniseGestures();
    void FollowFingers(float distance, float angle);
    void EndGesture();

    Engine::LayerMask CenterRaycastTargets = 0;
    Engine::LayerMask TapRaycastTargets = 0;
    bool CenterARRaycasting = false;
    bool TapARRaycasting = false;

    float initialPinchDistance = 0; ///< Zero while no two fingers are being followed.
    float previousTwistAngle = 0;
    float totalTwistDelta = 0;
    bool isTwistActive = false;
    bool isPinchActive = false;
};

} // namespace Tillora
