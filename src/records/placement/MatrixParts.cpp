/*
 * Splits a matrix into position, rotation and scale and builds one from them again.
 */
#include "records/placement/MatrixParts.h"

namespace Tillora {

namespace {

QVector3D Direction(const QVector4D& column)
{
    const float length = column.length();
    // A column of almost no length yields a zero vector, which avoids dividing by zero.
    return length > 0.00001f ? column.toVector3D() / length : QVector3D();
}

} // namespace

MatrixParts MatrixParts::Of(const QMatrix4x4& matrix)
{
    return {
        .position = matrix.column(3).toVector3D(),
        .rotation = QQuaternion::fromDirection(Direction(matrix.column(2)), Direction(matrix.column(1))),
        .scale = {matrix.column(0).length(), matrix.column(1).length(), matrix.column(2).length()},
    };
}

QMatrix4x4 MatrixParts::ToMatrix() const
{
    QMatrix4x4 matrix;
    // Each call multiplies on the right, so a point is scaled first, then rotated, then moved.
    matrix.translate(position);
    matrix.rotate(rotation);
    matrix.scale(scale);
    return matrix;
}

} // namespace Tillora
