/*
 * Runs one property tween at a time for the concrete animators, which name the property and its
 * two values through TrackOn.
 */
#include "toolkit/animation/PropertyAnimator.h"

namespace Tillora {

QQuickItem* PropertyAnimator::Target() const
{
    // Null when no target is set and the node is not a Panel, so callers test the result.
    return target ? target.Get() : dynamic_cast<Panel*>(GetNode());
}

Engine::Tween PropertyAnimator::Animate(bool show)
{
    if (!Target())
        return {};
    const Track track = TrackOn(Target());
    tween.Kill();
    tween = Engine::Tween::Property(track.object, track.property, show ? track.end : track.start, duration)
                .SetEase(static_cast<QEasingCurve::Type>(easeType));
    if (loop)
        Loop();
    return tween;
}

void PropertyAnimator::Loop() const
{
    tween.SetLoops(Engine::Tween::Forever, yoyo ? Engine::LoopType::Yoyo : Engine::LoopType::Restart);
}

void PropertyAnimator::ResetState(bool toStart)
{
    if (!Target())
        return;
    // A tween left running would overwrite the value set below.
    tween.Kill();
    const Track track = TrackOn(Target());
    track.object->setProperty(track.property, toStart ? track.start : track.end);
}

} // namespace Tillora
