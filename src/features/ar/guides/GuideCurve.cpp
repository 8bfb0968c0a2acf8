/*
 * Samples a guide's curve, measures it by its chords and eases a point towards a goal over frames.
 */
#include "features/ar/guides/GuideCurve.h"

namespace Tillora {

std::vector<QVector3D> GuideCurve::Points(int segments) const
{
    // The start goes in first, so zero segments yield one point and no division.
    std::vector points{start};
    for (int index = 1; index <= segments; ++index)
        points.push_back(At(float(index) / segments));
    return points;
}

float GuideCurve::Length() const
{
    constexpr int Segments = 20;
    const auto points = Points(Segments);
    float length = 0;
    for (int index = 0; index < Segments; ++index)
        length += points[index].distanceToPoint(points[index + 1]);
    return length;
}

void DampedPoint::Approach(const QVector3D& goal, float smoothTime, float maxSpeed, float deltaTime)
{
    smoothTime = std::max(smoothTime, 0.0001F);
    const float omega = 2 / smoothTime;
    const float k = omega * deltaTime;
    // Approximates exp(-k) without a call: k = 0.2 gives about 0.819.
    const float decay = 1 / (1 + k + 0.48F * k * k + 0.235F * k * k * k);

    QVector3D change = position - goal;
    // Shortening the distance caps the speed: 3 with a smoothing time of 0.1 pulls from at most
    // 0.3 away.
    if (const float longest = maxSpeed * smoothTime; change.length() > longest)
        change = change.normalized() * longest;
    const QVector3D pull = (velocity + omega * change) * deltaTime;
    const QVector3D next = position - change + (change + pull) * decay;

    // A step past the goal lands on it at rest, so the point does not swing.
    const bool overshoots = QVector3D::dotProduct(goal - position, next - goal) > 0;
    *this = overshoots ? DampedPoint{goal} : DampedPoint{next, (velocity - omega * pull) * decay};
}

} // namespace Tillora
