/*
 * Offers the timelines as handles that are cheap to copy: each holds a shared pointer, and its
 * setters write straight into the timeline behind it. Make starts a timeline and fills it in,
 * while Sequence moves such timelines into its own at offsets it tracks in `lastAppend`. Setters
 * on an empty handle do nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Timeline.h"

namespace Engine {

Tween Tween::Make(Lifetime target, QByteArray key, std::function<QVariant()> get,
                  std::function<void(const QVariant&)> set, QVariant to, double seconds)
{
    Tween tween;
    // Play has already scheduled the timeline, but its callback reads these fields only when the
    // Animate phase runs it.
    auto& timeline = *(tween.timeline = Detail::Timeline::Play());
    timeline.target = std::move(target);
    timeline.key = std::move(key);
    timeline.get = std::move(get);
    timeline.set = std::move(set);
    timeline.to = std::move(to);
    timeline.duration = std::max(0.0, seconds);
    return tween;
}

Tween Tween::Property(QObject* target, const char* property, const QVariant& to, double seconds)
{
    // Copied, since the lambdas outlive the caller's string. They hold `target` as a raw pointer,
    // which is sound only because Timeline checks the Lifetime before it calls them.
    const QByteArray name = property;
    return Make(
        Lifetime::Of(target), name, [target, name] { return target->property(name); },
        [target, name](const QVariant& value) { target->setProperty(name, value); }, to, seconds);
}

void Tween::KillAll()
{
    Detail::Timeline::KillAll();
}

void Tween::KillAllOf(const Lifetime& target)
{
    Detail::Timeline::KillAllOf(target);
}

const Tween& Tween::SetEase(const QEasingCurve& ease) const
{
    if (timeline)
        timeline->ease = ease;
    return *this;
}

const Tween& Tween::SetDelay(double seconds) const
{
    if (timeline)
        timeline->delay = seconds;
    return *this;
}

// `count` includes the first run, so 1 plays once.
const Tween& Tween::SetLoops(int count, LoopType type) const
{
    if (timeline) {
        timeline->loops = count;
        timeline->loopType = type;
    }
    return *this;
}

const Tween& Tween::OnComplete(std::function<void()> callback) const
{
    if (timeline)
        timeline->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const
{
    return timeline && !timeline->killed;
}

double Tween::Duration() const
{
    return timeline ? timeline->TotalDuration() : 0;
}

void Tween::Kill() const
{
    if (timeline)
        timeline->Kill();
}

Async<> Tween::Finished() const
{
    if (IsActive())
        return timeline->finished.Awaitable();
    // An inactive tween will not resolve anything any more, so waiting for it gets a completion
    // that is already resolved.
    const Completion<> already;
    already.Resolve();
    return already.Awaitable();
}

Sequence::Sequence()
{
    timeline = Detail::Timeline::Play();
}

// Appending 2 s, joining 3 s and appending 1 s starts them at 0, 0 and 3, for a duration of 4.
Sequence& Sequence::Append(const Tween& tween)
{
    timeline->lastAppend = timeline->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween)
{
    timeline->Insert(timeline->lastAppend, tween.timeline);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds)
{
    Sequence pause;
    pause.timeline->duration = seconds;
    return Append(pause);
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    // The temporary handle dies with this statement, but its timeline lives on in the entries.
    // Having no duration, it completes as soon as it is reached.
    return Append(Sequence().OnComplete(std::move(callback)));
}

} // namespace Engine
