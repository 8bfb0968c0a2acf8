/*
 * Tells PropertyAnimator which object and property to move and between which two values. Position,
 * rotation and scale are written through the item's ItemPose, not to the item itself.
 * RotationAnimator also adjusts the angle it sets out from before the base class builds the tween.
 */
#include "toolkit/animation/Animators.h"

#include "engine/widgets/ItemPose.h"

#include <cmath>

namespace Tillora {

using Engine::ItemPose;

PropertyAnimator::Track PositionAnimator::TrackOn(QQuickItem* item) const
{
    return {ItemPose::Of(item), "position", startPosition, endPosition};
}

PropertyAnimator::Track DynamicPositionAnimator::TrackOn(QQuickItem* item) const
{
    auto* pose = ItemPose::Of(item);
    // Worked out on each call, so a target that has moved since the last run is met where it now
    // lies.
    return {pose, "position", startPosition, targetElement ? pose->PositionOver(targetElement) : startPosition};
}

PropertyAnimator::Track RotationAnimator::TrackOn(QQuickItem* item) const
{
    return {ItemPose::Of(item), "rotation", startRotation, endRotation};
}

Engine::Tween RotationAnimator::Animate(bool show)
{
    if (!IsEnabled())
        return {};
    if (shortestWay) {
        // Whole turns do not show, so start from the equal angles that lie nearest the goal.
        auto* pose = ItemPose::Of(Target());
        const QVector3D goal = show ? endRotation : startRotation;
        QVector3D from = pose->Rotation();
        // The remainder is the signed difference within half a turn. From 350 to a goal of 10,
        // remainder(-340, 360) is 20, so the turn sets out from -10 and covers 20 degrees instead
        // of 340.
        for (int axis = 0; axis < 3; ++axis)
            from[axis] = goal[axis] - std::remainder(goal[axis] - from[axis], 360.f);
        pose->SetRotation(from);
    }
    return PropertyAnimator::Animate(show);
}

void RotationAnimator::OnEnable()
{
    if (!canLoop || !loopOnEnable)
        return;
    ResetState(true);
    Animate(true);
    // Has to follow Animate, because it sets the loops on the tween stored there.
    Loop();
}

PropertyAnimator::Track UI::ScaleAnimator::TrackOn(QQuickItem* item) const
{
    return {ItemPose::Of(item), "scale", startScale, endScale};
}

ScaleAnimator::ScaleAnimator()
{
    endScale = {1.5f, 1.5f, 1};
    duration = 0.5;
    easeType = QEasingCurve::InOutSine;
}

ColorAnimator::ColorAnimator()
{
    duration = 0.5;
    easeType = QEasingCurve::InOutSine;
}

} // namespace Tillora
