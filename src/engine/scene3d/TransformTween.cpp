/*
 * Starts tweens that read and write one property of a transform through its own getter and setter.
 * Each function only picks the pair and a key, and Drive binds them to the target.
 */
#include "engine/scene3d/TransformTween.h"

namespace Engine::TransformTween {
namespace {

// The getter's type is left open, while the setter fixes Value. Both are bound to the plain
// pointer, so the target must be there whenever the tween calls them.
template<class Getter, class Value>
Tween Drive(Transform* target, const char* key, Getter get, void (Transform::*set)(const Value&), const Value& to,
            double seconds)
{
    return Tween::To(target, key, std::bind_front(get, target), std::bind_front(set, target), to, seconds);
}

} // namespace

Tween Position(Transform* target, const QVector3D& to, double seconds)
{
    return Drive(target, "position", &Transform::Position, &Transform::SetPosition, to, seconds);
}

// Has the same key as Position, since both move the same transform, only measured in different
// spaces.
Tween LocalPosition(Transform* target, const QVector3D& to, double seconds)
{
    return Drive(target, "position", &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Rotation(Transform* target, const QQuaternion& to, double seconds)
{
    return Drive(target, "rotation", &Transform::Rotation, &Transform::SetRotation, to, seconds);
}

Tween LocalRotation(Transform* target, const QQuaternion& to, double seconds)
{
    return Drive(target, "rotation", &Transform::LocalRotation, &Transform::SetLocalRotation, to, seconds);
}

// Shares the key of the quaternion tweens but hands over three plain angles, so a turn from 0 to
// 720 degrees is not cut down to none.
Tween LocalEulerAngles(Transform* target, const QVector3D& to, double seconds)
{
    return Drive(target, "rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, to, seconds);
}

Tween LocalScale(Transform* target, const QVector3D& to, double seconds)
{
    return Drive(target, "scale", &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

} // namespace Engine::TransformTween
