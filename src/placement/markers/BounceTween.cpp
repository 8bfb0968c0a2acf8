/*
 * Moves a marker between two offsets from a base position, and on demand plays a punch that takes
 * precedence over the bob. Each frame OnUpdate advances only one of the two, so the bob stands
 * still during a punch and begins anew after it.
 */
#include "placement/markers/BounceTween.h"

#include "engine/runtime/Clock.h"

namespace Tillora {
namespace {

float Share(float elapsed, float duration)
{
    // A duration of zero gives 1 at once and is never divided by.
    return elapsed < duration ? elapsed / duration : 1;
}

float Eased(const QEasingCurve& curve, float time)
{
    // Curves that overshoot are cut off, so the marker never leaves the stretch between its
    // offsets.
    return std::clamp(static_cast<float>(curve.valueForProgress(time)), 0.0F, 1.0F);
}

} // namespace

QEasingCurve BounceTween::SmoothStep()
{
    QEasingCurve smooth;
    // Starts and ends with no speed; for example, 0.25 gives 0.0625 * 2.5 = 0.15625.
    smooth.setCustomType([](qreal time) { return time * time * (3 - 2 * time); });
    return smooth;
}

void BounceTween::OnEnable()
{
    if (playOnAwake)
        Play();
}

void BounceTween::Play()
{
    _baseLocalPosition = GetTransform()->LocalPosition();
    _playing = true;
    RestartBob();
}

void BounceTween::Stop()
{
    _isPunching = false;
    Rest();
}

void BounceTween::Punch()
{
    _baseLocalPosition = GetTransform()->LocalPosition();
    _isPunching = _punchPhaseUp = true;
    _punchElapsed = 0;
}

void BounceTween::RestartBob()
{
    _elapsed = 0;
    _forward = true;
}

void BounceTween::Rest()
{
    _playing = false;
    GetTransform()->SetLocalPosition(_baseLocalPosition + startOffset);
}

void BounceTween::OnUpdate()
{
    if (_isPunching)
        StepPunch(Engine::Clock::DeltaTime());
    else if (_playing)
        StepBob(Engine::Clock::DeltaTime());
}

void BounceTween::StepBob(float seconds)
{
    _elapsed += seconds;
    const float time = Share(_elapsed, duration);
    // The way back runs the same curve in reverse. With a duration of 0.6, 0.15 s after the start
    // the time is 0.25 going forward and 0.75 going back.
    const float height = Eased(curve, _forward ? time : 1 - time);
    GetTransform()->SetLocalPosition(_baseLocalPosition + startOffset + height * (endOffset - startOffset));
    if (enableRotation)
        GetTransform()->Rotate(QQuaternion::fromEulerAngles(rotationSpeed * seconds));
    if (time == 1) {
        _elapsed = 0;
        _forward = !_forward;
    }
}

void BounceTween::StepPunch(float seconds)
{
    _punchElapsed += seconds;
    // Each phase takes half the duration, 0.175 s of the default 0.35.
    const float time = Share(_punchElapsed, punchDuration / 2);
    const float progress = Eased(punchCurve, time);
    GetTransform()->SetLocalPosition(_baseLocalPosition + (_punchPhaseUp ? progress : 1 - progress) * punchOffset);
    if (time < 1)
        return;
    _punchElapsed = 0;
    // The end of the upward phase only clears the flag; the end of the downward phase finds it
    // cleared and finishes the punch.
    if (!std::exchange(_punchPhaseUp, false)) {
        _isPunching = false;
        GetTransform()->SetLocalPosition(_baseLocalPosition);
        RestartBob();
    }
}

} // namespace Tillora
