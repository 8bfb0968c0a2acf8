#pragma once

#include <QVector3D>

#include <cmath>
#include <vector>

namespace Tillora {

/// The quadratic Bézier curve of a guide.
struct GuideCurve {
    QVector3D start;
    QVector3D control;
    QVector3D end;

    QVector3D At(float t) const { return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end; }
    /// One more point than segments, evenly spaced in the parameter.
    std::vector<QVector3D> Points(int segments) const;
    float Length() const;
};

/// A point on a critically damped spring.
struct DampedPoint {
    QVector3D position;
    QVector3D velocity;

    void Approach(const QVector3D& goal, float smoothTime, float maxSpeed, float deltaTime);
};

} // namespace Tillora
