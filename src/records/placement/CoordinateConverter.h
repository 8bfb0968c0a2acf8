#pragma once

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

#include <numbers>

namespace Tillora {

/// Carries poses between the backend's right-handed frame and the app's left-handed one, both Y up.
/// They differ by a mirror of Z, so each conversion serves both directions.
namespace CoordinateConverter {

struct Pose {
    QVector3D position;
    QQuaternion rotation;
};

inline constexpr QVector3D HandednessScale(1, 1, -1);
inline constexpr QVector3D GltfModelScale(-1, 1, 1);
/// -90° about X.
inline const QQuaternion ZUpToYUpRotation(std::numbers::sqrt2_v<float> / 2, -std::numbers::sqrt2_v<float> / 2, 0, 0);

QMatrix4x4 ThreeJsToLeftHanded(const QMatrix4x4& matrix);
QVector3D ThreeJsPositionToLeftHanded(const QVector3D& position);
QQuaternion ThreeJsRotationToLeftHanded(const QQuaternion& rotation);

/// The pose of an anchor group's origin as seen from one of its tracked images.
Pose CalculateOriginRelativeToImage(const QMatrix4x4& imageServerMatrix);

/// The world pose of the origin, for an image frame that needs no turn about X.
Pose CalculateServerOrigin(const QVector3D& imageWorldPosition, const QQuaternion& imageWorldRotation,
                           const QMatrix4x4& imageServerMatrix);

bool IsLikelyZUpModel(const QMatrix4x4& serverMatrix);

/// Turns and mirrors an Engine::Transform that holds a model. A template, as the records do not link the 3D layer.
template<class Transform>
void NormalizeModelTransform(Transform& modelTransform, bool isZUpModel)
{
    if (isZUpModel)
        modelTransform.SetLocalRotation(ZUpToYUpRotation * modelTransform.LocalRotation());
    modelTransform.SetLocalScale(GltfModelScale);
}

} // namespace CoordinateConverter

} // namespace Tillora
