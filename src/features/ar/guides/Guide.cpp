/*
 * Shapes the arc from camera to target, judges whether the user has found the target, and spreads
 * a pool of cloned dots along the arc. Each call to show dots first fits the pool to the arc's
 * length, then moves all dots by one shared offset.
 */
#include "features/ar/guides/Guide.h"

#include <QtMath>

namespace Tillora {

GuideCurve Guide::CurveTo(const QVector3D& end) const
{
    const QVector3D start = arCameraTransform->Position() + arCameraTransform->Forward() * startDistance;
    // The middle of the curve rises by half the lift of the control point: 0.5 gives 0.25.
    return {start, (start + end) / 2 + arCameraTransform->Up() * curveFactor, end};
}

void DottedGuide::SetTarget(Engine::Transform* target)
{
    Guide::SetTarget(target);
    animationOffset = 0;
}

bool DottedGuide::IsTargetFound() const
{
    const QVector3D toTarget = targetTransform->Position() - arCameraTransform->Position();
    // A cosine falls as its angle grows, so a greater one lies inside the cone, here 15 degrees to
    // each side.
    return hideWhenCloseAndVisible && toTarget.length() < hideDistance
        && QVector3D::dotProduct(arCameraTransform->Forward(), toTarget.normalized())
        > std::cos(qDegreesToRadians(viewingAngle / 2));
}

void DottedGuide::ShowDots(const GuideCurve& curve)
{
    if (!dotPrefab)
        return ClearDots();
    const float length = curve.Length();
    // If the limits cross, maxDots wins.
    FitPool(std::min<float>(std::max<float>(dotsPerMeter * length, minDots), maxDots));
    // Dividing by the length turns metres into a share of the curve: 0.1 on 2 metres is 0.05 a
    // second. A tiny length would make the dots race.
    if (length > 0.01F)
        animationOffset = std::fmod(animationOffset + visualSpeed / length * Clock::DeltaTime(), 1.0F);

    const int gaps = std::max(NumberOfDots() - 1, 1);
    for (int index = 0; const auto& dot : dotPool) {
        dot->SetPosition(curve.At(std::fmod(float(index++) / gaps + animationOffset, 1.0F)));
        dot->LookAt(arCameraTransform->Position());
        dot->SetLocalScale({dotScale, dotScale, dotScale});
    }
}

// The margin stops dots from flickering in and out: with 10 dots and 0.5, a wish of 10.4 changes
// nothing and 10.6 adds one.
void DottedGuide::FitPool(float wanted)
{
    while (wanted > NumberOfDots() + spawnHysteresis && NumberOfDots() < maxDots)
        dotPool.emplace_back(dotPrefab->Clone(GetNode()))->SetActive(true);
    while (wanted < NumberOfDots() - spawnHysteresis && NumberOfDots() > std::max(minDots, 0))
        DropLastDot();
}

void DottedGuide::ClearDots()
{
    while (!dotPool.empty())
        DropLastDot();
}

void DottedGuide::DropLastDot()
{
    const Ref dot = dotPool.back();
    dotPool.pop_back();
    if (dot)
        dot->Destroy();
}

} // namespace Tillora
