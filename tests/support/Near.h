/*
 * Lets GoogleTest print Qt's vectors and rotations, and compares them within a tolerance.
 */
#pragma once

#include <QQuaternion>
#include <QVector3D>
#include <gmock/gmock.h>

inline void PrintTo(const QVector3D& vector, std::ostream* stream)
{
    *stream << '(' << vector.x() << ", " << vector.y() << ", " << vector.z() << ')';
}

inline void PrintTo(const QQuaternion& rotation, std::ostream* stream)
{
    *stream << "Euler ";
    PrintTo(rotation.toEulerAngles(), stream);
}

namespace Testing {

MATCHER_P3(IsAt, x, y, z, "")
{
    return arg.distanceToPoint(QVector3D(x, y, z)) < 1e-3F;
}

MATCHER_P(IsNear, point, "")
{
    return arg.distanceToPoint(point) < 1e-3F;
}

MATCHER_P(TurnsLike, rotation, "")
{
    // A quaternion and its negative are the same turn, hence the absolute value. For unit
    // quaternions the limit is about half a degree.
    return std::abs(QQuaternion::dotProduct(arg, rotation)) > 1 - 1e-5F;
}

} // namespace Testing
