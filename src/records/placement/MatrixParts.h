#pragma once

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

namespace Tillora {

/// A 4x4 transform taken apart.
struct MatrixParts {
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};

    /// The rotation looks along the third column with the second as up; the scales are the columns' lengths.
    static MatrixParts Of(const QMatrix4x4& matrix);
    QMatrix4x4 ToMatrix() const;
};

namespace MaxtrixUtils {

/// Sets the local pose of an Engine::Transform. A template, as the records do not link the 3D layer.
template<class Transform>
void ApplyMatrixToTransform(Transform& transform, const QMatrix4x4& matrix)
{
    const MatrixParts parts = MatrixParts::Of(matrix);
    transform.SetLocal(parts.position, parts.rotation, parts.scale);
}

} // namespace MaxtrixUtils

} // namespace Tillora
