/*
 * Damps the target's position into a lagging end point, bends a curve to it, damps that curve's
 * control point in turn and draws the result as dots, a line or both. The damped state lives from
 * frame to frame, so a new target resets part of it and a snap overwrites it. Initialize must have
 * run before a line is drawn, since it fetches the renderer.
 */
#include "features/ar/guides/ARLazyFollowTrail.h"

namespace Tillora {

void ARLazyFollowTrail::SetTarget(Engine::Transform* target)
{
    DottedGuide::SetTarget(target);
    lazyFollowPosition.reset();
    // The control point keeps its position and loses only its speed, so the bend glides over from
    // the old target while the end starts at the new one.
    smoothControlPoint.velocity = {};
}

void ARLazyFollowTrail::ClearTarget()
{
    targetTransform = nullptr;
    ClearTrail();
}

void ARLazyFollowTrail::SetTrailMode(TrailMode mode)
{
    trailMode = mode;
    // Without a node only the mode is stored, and OnStart does the rest.
    if (GetNode())
        Initialize();
}

void ARLazyFollowTrail::SnapToTarget()
{
    if (!HasBothEnds())
        return;
    lazyFollowPosition = DampedPoint{LazyGoal()};
    smoothControlPoint = {CurveTo(LazyGoal()).control};
}

void ARLazyFollowTrail::Initialize()
{
    SnapToTarget();
    if (trailMode == TrailMode::LineRenderer)
        ClearDots();

    const bool hasLine = trailMode != TrailMode::Dots;
    // Dots need no line, so an existing one is looked up just to be switched off.
    lineRenderer =
        hasLine ? GetNode()->GetOrAddComponent<Engine::LineRenderer>() : GetComponent<Engine::LineRenderer>();
    if (!lineRenderer)
        return;
    lineRenderer->SetEnabled(hasLine);
    if (lineMaterial)
        lineRenderer->SetMaterial(lineMaterial);
}

void ARLazyFollowTrail::OnUpdate()
{
    if (!HasActiveTarget())
        return ClearTrail();
    // The follow step runs before the found test, so the lagging end keeps up while the trail is
    // hidden.
    GuideCurve curve = CurveTo(FollowTarget());
    if (IsTargetFound())
        return ClearTrail();

    if (smoothCurveTransition) {
        smoothControlPoint.Approach(curve.control, 1 / curveSmoothingSpeed, INFINITY, Clock::DeltaTime());
        curve.control = smoothControlPoint.position;
    }
    if (trailMode != TrailMode::LineRenderer)
        ShowDots(curve);
    if (trailMode != TrailMode::Dots)
        ShowLine(curve);
}

QVector3D ARLazyFollowTrail::FollowTarget()
{
    const QVector3D goal = LazyGoal();
    if (!useLazyFollow || !lazyFollowPosition) {
        // With the lag off, the state still tracks the goal, so turning it on later starts without
        // a jump.
        lazyFollowPosition = DampedPoint{goal};
    } else if (const float gap = lazyFollowPosition->position.distanceToPoint(goal); gap > minLazyDistance) {
        // The cap grows with the gap: at 1 of 2 metres it lies halfway between 3 and 10, at 6.5.
        const float cap = std::lerp(lazyFollowSpeed, maxLazyFollowSpeed, std::min(1.0F, gap / maxLazyDistance));
        lazyFollowPosition->Approach(goal, lazyFollowSmoothing, cap, Clock::DeltaTime());
    } else {
        lazyFollowPosition->velocity = {};
    }
    return useLazyFollow ? lazyFollowPosition->position : targetTransform->Position();
}

void ARLazyFollowTrail::ShowLine(const GuideCurve& curve)
{
    Engine::LineRenderer::Style style{lineWidth, lineWidth, roundedEnds ? endCapVertices : 0, lineColorGradient};
    if (animateLine) {
        lineAnimationTime += Clock::DeltaTime() * lineAnimSpeed;
        if (lineAnimationTime >= 1)
            lineAnimationTime = 0;
        style.gradient = {.colorKeys = {{0.0F, LineColor()}}, .alphaKeys = {{lineAnimationTime, 0.25F}, {1.0F, 1.0F}}};
    }
    lineRenderer->SetStyle(style);
    lineRenderer->SetPoints(curve.Points(lineSegments));
}

void ARLazyFollowTrail::ClearTrail()
{
    ClearDots();
    if (lineRenderer)
        lineRenderer->SetPoints({});
}

} // namespace Tillora
