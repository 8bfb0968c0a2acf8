#pragma once

#include "engine/scene3d/Transform.h"
#include "engine/tween/Tween.h"

/// Tweens of a transform. `Tween::KillAll(transform)` stops them.
namespace Engine::TransformTween {

Tween Position(Transform* target, const QVector3D& to, double seconds);
Tween LocalPosition(Transform* target, const QVector3D& to, double seconds);
/// The shortest way.
Tween Rotation(Transform* target, const QQuaternion& to, double seconds);
Tween LocalRotation(Transform* target, const QQuaternion& to, double seconds);
/// From the present angles, the whole way, also past a full turn.
Tween LocalEulerAngles(Transform* target, const QVector3D& to, double seconds);
Tween LocalScale(Transform* target, const QVector3D& to, double seconds);

} // namespace Engine::TransformTween
