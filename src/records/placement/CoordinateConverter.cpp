/*
 * Converts matrices, positions and rotations between the two frames by mirroring Z, and derives
 * from a stored image matrix where the origin lies. Both origin calculations first convert the
 * matrix, then invert it to turn "image seen from origin" into "origin seen from image". Only the
 * result relative to the image includes the quarter turn about X.
 */
#include "records/placement/CoordinateConverter.h"

#include "engine/runtime/Log.h"
#include "records/placement/MatrixParts.h"

#include <cmath>

namespace Tillora {

namespace CoordinateConverter {

namespace {

Pose PoseOf(const QMatrix4x4& matrix)
{
    const MatrixParts parts = MatrixParts::Of(matrix);
    return {parts.position, parts.rotation};
}

QString Text(const QVector3D& vector)
{
    return QString::asprintf("(%.2f, %.2f, %.2f)", vector.x(), vector.y(), vector.z());
}

QString PositionText(const QMatrix4x4& matrix)
{
    return Text(matrix.column(3).toVector3D());
}

QString AnglesText(const QQuaternion& rotation)
{
    QVector3D angles = rotation.toEulerAngles();
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = std::fmod(angles[axis] + 360, 360.0f);
    return Text(angles);
}

} // namespace

QMatrix4x4 ThreeJsToLeftHanded(const QMatrix4x4& matrix)
{
    QMatrix4x4 mirror;
    mirror.scale(HandednessScale);
    // The left factor negates the third row and the right one the third column, so the element
    // they share keeps its sign. A translation of (1, 2, 3) becomes (1, 2, -3).
    return mirror * matrix * mirror;
}

QVector3D ThreeJsPositionToLeftHanded(const QVector3D& position)
{
    return position * HandednessScale;
}

QQuaternion ThreeJsRotationToLeftHanded(const QQuaternion& rotation)
{
    // Mirroring Z reverses turns about X and Y but not those about Z.
    return {rotation.scalar(), -rotation.x(), -rotation.y(), rotation.z()};
}

Pose CalculateOriginRelativeToImage(const QMatrix4x4& imageServerMatrix)
{
    // A stored image lies in its XY plane, a tracked one in its XZ plane.
    const QMatrix4x4 converted = ThreeJsToLeftHanded(imageServerMatrix);
    QMatrix4x4 corrected = converted;
    // The turn is multiplied on the right, so it acts in the image's own axes and leaves its
    // position alone.
    corrected.rotate(-90, 1, 0, 0);

    // For an unrotated image stored at (1, 2, 3), the converted position is (1, 2, -3) and the
    // origin ends up at (-1, -3, -2) in the image's turned axes.
    const Pose relative = PoseOf(corrected.inverted());
    Engine::Log::Info("[CoordinateConverter] Server pos: {0}, Converted pos: {1}, Corrected pos: {2}, "
                      "Relative pos: {3}, Relative rot: {4}",
                      PositionText(imageServerMatrix), PositionText(converted), PositionText(corrected),
                      Text(relative.position), AnglesText(relative.rotation));
    return relative;
}

Pose CalculateServerOrigin(const QVector3D& imageWorldPosition, const QQuaternion& imageWorldRotation,
                           const QMatrix4x4& imageServerMatrix)
{
    const QMatrix4x4 image = MatrixParts{imageWorldPosition, imageWorldRotation}.ToMatrix();
    // With an unrotated image stored at (1, 2, 3) and seen at world (5, 0, 0), the origin is (5,
    // 0, 0) + (-1, -2, 3) = (4, -2, 3).
    return PoseOf(image * ThreeJsToLeftHanded(imageServerMatrix).inverted());
}

bool IsLikelyZUpModel(const QMatrix4x4& serverMatrix)
{
    // Weighs the Z part of the model's Y axis against its Y part. A 30° turn about X gives 0.5
    // against 0.43, so true; 20° gives 0.34 against 0.47, so false.
    return std::abs(serverMatrix(2, 1)) > 0.5f * std::abs(serverMatrix(1, 1));
}

} // namespace CoordinateConverter

} // namespace Tillora
