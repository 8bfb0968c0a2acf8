/*
 * Recognises a pinch or a twist made with exactly two touches, one step per update while gestures
 * are enabled. The first frame with both fingers stores a baseline, and FollowFingers measures
 * later movement against it. Whichever gesture first leaves its safe zone holds until EndGesture
 * resets the state.
 */
#include "features/ar/manipulation/ARInteractor.h"

#include <QtMath>

namespace Tillora {

using Engine::Touch;

void ARInteractor::DisableGestures()
{
    IsGestureEnabled = false;
    EndGesture();
}

void ARInteractor::RecogniseGestures()
{
    auto touches = Engine::Input::Touches();
    std::erase_if(touches, [this](const Touch& touch) { return !Counts(touch); });
    // Of three fingers, two can leave in one frame.
    if (touches.size() < 2)
        EndGesture();
    if (touches.size() != 2)
        return;

    const auto either = [&touches](Touch::Phase phase) {
        return touches[0].phase == phase || touches[1].phase == phase;
    };
    const QVector2D span = touches[1].position - touches[0].position;
    const float angle = qRadiansToDegrees(std::atan2(span.y(), span.x()));
    if (either(Touch::Phase::Began) || initialPinchDistance == 0) {
        EndGesture();
        initialPinchDistance = span.length();
        previousTwistAngle = angle;
        totalTwistDelta = 0;
    } else if (either(Touch::Phase::Moved)) {
        FollowFingers(span.length(), angle);
    }
    // Checked last, so that movement in the frame where a finger lifts is still reported before
    // the ended event.
    if (!std::ranges::all_of(touches, &Touch::IsPressed))
        EndGesture();
}

void ARInteractor::FollowFingers(float distance, float angle)
{
    const float ratio = distance / initialPinchDistance;
    // The remainder takes the short way round the jump at 180 degrees: from 170 to -170 the
    // difference is -340, which becomes a twist of 20.
    const float twist = totalTwistDelta + std::remainder(angle - previousTwistAngle, 360.F);
    // Pinch is tested first and wins when both thresholds are passed in the same frame.
    if (!isPinchActive && !isTwistActive) {
        isPinchActive = std::abs(ratio - 1) >= pinchSafeZone;
        isTwistActive = !isPinchActive && std::abs(twist) >= twistSafeZone;
        if (isPinchActive)
            OnPinchStarted.Raise();
        else if (isTwistActive)
            OnTwistStarted.Raise();
    }

    if (isPinchActive) {
        OnPinchGesture.Raise(ratio);
    } else if (isTwistActive) {
        // Moving the reference along with the fingers lets the total grow past 180 degrees instead
        // of wrapping.
        previousTwistAngle = angle;
        totalTwistDelta = twist;
        OnTwistGesture.Raise(twist);
    }
}

void ARInteractor::EndGesture()
{
    initialPinchDistance = 0;
    if (std::exchange(isTwistActive, false))
        OnTwistEnded.Raise();
    if (std::exchange(isPinchActive, false))
        OnPinchEnded.Raise();
}

} // namespace Tillora
