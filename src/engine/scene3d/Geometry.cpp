/*
 * Box, ray and rotation maths for the 3D layer. A box is stored as a centre and half sizes, turned
 * into two corners to be grown, then turned back. `TRS` builds a matrix from a pose, and
 * `Decompose` takes one apart again by reading its columns.
 */
#include "engine/scene3d/Geometry.h"

#include <cmath>

namespace Engine {
namespace {

void Widen(QVector3D& min, QVector3D& max, const QVector3D& point)
{
    for (int axis = 0; axis < 3; ++axis) {
        min[axis] = std::min(min[axis], point[axis]);
        max[axis] = std::max(max[axis], point[axis]);
    }
}

} // namespace

Bounds Bounds::Around(const std::vector<QVector3D>& points)
{
    // `front()` needs at least one point, so an empty list ends here with a zero box at the
    // origin.
    if (points.empty())
        return {};
    QVector3D min = points.front();
    QVector3D max = min;
    for (const auto& point : points)
        Widen(min, max, point);
    return FromMinMax(min, max);
}

void Bounds::Encapsulate(const Bounds& other)
{
    QVector3D min = Min();
    QVector3D max = Max();
    // Two opposite corners are enough, because the other box has the same axes.
    Widen(min, max, other.Min());
    Widen(min, max, other.Max());
    *this = FromMinMax(min, max);
}

// Each new half size sums what the old ones add along that axis, without mapping eight corners.
// Extents (1, 2, 0) turned 90 degrees about Z become (2, 1, 0).
Bounds Bounds::Transformed(const QMatrix4x4& matrix) const
{
    Bounds result{matrix.map(center), {}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            result.extents[row] += std::abs(matrix(row, column) * extents[column]);
    }
    return result;
}

// Cuts the line against one pair of planes after another and keeps the stretch inside all three.
// With Z centre 5, half size 1 and a ray from the origin along +Z, `enter` is about 4 and `leave`
// about 6.
std::optional<float> Bounds::Entry(const Ray& ray) const
{
    constexpr float Slack = 1e-5F; // rounding must not open a gap at the rim of a flat box
    float enter = -INFINITY;
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        const float reach = std::abs(extents[axis]) + Slack;
        // A ray parallel to these planes never crosses them, and dividing by zero would spoil the
        // range. It misses unless it starts between them.
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > reach)
                return {};
            continue;
        }
        const float middle = offset / ray.direction[axis];
        const float half = reach / std::abs(ray.direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
        // An empty stretch is a miss, and a negative `leave` puts the whole box behind the origin.
        if (enter > leave || leave < 0)
            return {};
    }
    return enter;
}

void Accumulate(std::optional<Bounds>& total, const Bounds& more)
{
    if (total)
        total->Encapsulate(more);
    else
        total = more;
}

QVector3D EulerAnglesOf(const QQuaternion& rotation)
{
    QVector3D angles = rotation.toEulerAngles();
    // Moves negative angles up by a full turn: -90 becomes 270, while 30 goes to 390 and back to
    // 30.
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = std::fmod(angles[axis] + 360, 360.0F);
    return angles;
}

QQuaternion LookRotation(const QVector3D& forward, const QVector3D& up)
{
    // When `up` is zero or parallel to `forward`, Qt takes the shortest turn from +Z instead.
    return QQuaternion::fromDirection(forward.normalized(), up.normalized()).normalized();
}

QMatrix4x4 TRS(const QVector3D& position, const QQuaternion& rotation, const QVector3D& scale)
{
    // Each call multiplies on the right, so a point is scaled first, then turned, then moved.
    QMatrix4x4 matrix;
    matrix.translate(position);
    if (!rotation.isIdentity())
        matrix.rotate(rotation);
    matrix.scale(scale);
    return matrix;
}

Decomposed Decompose(const QMatrix4x4& matrix)
{
    const QVector3D x = matrix.column(0).toVector3D();
    const QVector3D y = matrix.column(1).toVector3D();
    const QVector3D z = matrix.column(2).toVector3D();
    // A negative triple product means an odd number of mirrored axes. Which axis it was is lost: a
    // mirror on Y comes out as a negative X scale with a half turn about Z.
    const bool mirrored = QVector3D::dotProduct(x, QVector3D::crossProduct(y, z)) < 0;
    // A column flattened to zero has no direction, so the cross product of the other two stands in
    // for it.
    return {
        matrix.column(3).toVector3D(),
        LookRotation(z.isNull() ? QVector3D::crossProduct(x, y) : z, y.isNull() ? QVector3D::crossProduct(z, x) : y),
        {mirrored ? -x.length() : x.length(), y.length(), z.length()}};
}

} // namespace Engine
