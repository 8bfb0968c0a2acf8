/*
 * Plays single values and whole sequences as a tree of timelines driven by the clock. A root
 * timeline schedules one Animate callback at a time, which adds the frame's time to `elapsed` and
 * calls Seek; Seek turns that time into a cycle and a place within it, and Show hands the place on
 * to the entries or writes the interpolated value. A timeline taken in by Insert stops scheduling
 * itself and moves only through its parent. A weak list of the timelines lets a tween that begins
 * find its rivals for the same property.
 */
#include "engine/tween/Timeline.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"

#include <QColor>
#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>

#include <cmath>

namespace Engine::Detail {
namespace {

// In seconds. It absorbs rounding in summed times: an entry at 0.1 + 0.2 = 0.30000000000000004
// must count as reached at time 0.3.
constexpr double Tolerance = 1e-5;

/// Every timeline that may still move. The clock's schedule, or a sequence, owns them.
std::vector<std::weak_ptr<Timeline>> known;

// Expired entries go first, since making a shared_ptr from an expired weak_ptr throws. The result
// is a copy that owns its timelines, so callers may kill them while walking it.
std::vector<std::shared_ptr<Timeline>> Living()
{
    std::erase_if(known, [](const auto& weak) { return weak.expired() || weak.lock()->killed; });
    return {known.begin(), known.end()};
}

template<class T, class Scalar = double>
QVariant Lerp(const QVariant& from, const QVariant& to, Scalar share)
{
    return QVariant::fromValue<T>(from.value<T>() * (1 - share) + to.value<T>() * share);
}

QVariant Interpolate(const QVariant& from, const QVariant& to, double share)
{
    const auto single = static_cast<float>(share);
    switch (to.typeId()) {
    case QMetaType::QPointF:
        return Lerp<QPointF>(from, to, share);
    case QMetaType::QSizeF:
        return Lerp<QSizeF>(from, to, share);
    case QMetaType::QVector2D:
        return Lerp<QVector2D>(from, to, single);
    case QMetaType::QVector3D:
        return Lerp<QVector3D>(from, to, single);
    case QMetaType::QQuaternion:
        return QQuaternion::slerp(from.value<QQuaternion>(), to.value<QQuaternion>(), single);
    case QMetaType::QColor: {
        // Easing curves such as OutBack give shares above 1, which would push a channel out of the
        // range that fromRgbF accepts.
        const auto channel = [&](float (QColor::*read)() const) {
            return std::clamp(std::lerp((from.value<QColor>().*read)(), (to.value<QColor>().*read)(), single), 0.f,
                              1.f);
        };
        return QColor::fromRgbF(channel(&QColor::redF), channel(&QColor::greenF), channel(&QColor::blueF),
                                channel(&QColor::alphaF));
    }
    // Integers land here too and are set as doubles on the way: 0 to 10 at share 0.25 gives 2.5.
    // Only the end value, `to` itself, keeps its own type.
    default:
        return Lerp<double>(from, to, share);
    }
}

void ScheduleFrame(std::shared_ptr<Timeline> timeline)
{
    Clock::Schedule(Clock::Phase::Animate, [timeline = std::move(timeline)] {
        // Returning without a new callback gives up the clock's ownership; a nested timeline then
        // lives on in its parent's entries.
        if (timeline->nested || timeline->killed)
            return;
        timeline->elapsed += Clock::DeltaTime();
        timeline->Seek(timeline->elapsed);
        if (timeline->atEnd)
            timeline->Kill();
        else
            ScheduleFrame(timeline);
    });
}

bool Moves(const Timeline& timeline, const Lifetime& target)
{
    return (timeline.set && timeline.target == target)
        || std::ranges::any_of(timeline.entries, [&](const auto& entry) { return Moves(*entry.timeline, target); });
}

} // namespace

std::shared_ptr<Timeline> Timeline::Play()
{
    static quint64 made = 0;
    auto timeline = std::make_shared<Timeline>();
    timeline->serial = ++made;
    known.push_back(timeline);
    ScheduleFrame(timeline);
    return timeline;
}

void Timeline::KillAll()
{
    for (const auto& timeline : Living())
        timeline->Kill();
}

void Timeline::KillAllOf(const Lifetime& target)
{
    for (const auto& timeline : Living()) {
        if (Moves(*timeline, target))
            timeline->Kill();
    }
}

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops make 7.
double Timeline::TotalDuration() const
{
    return loops == Tween::Forever ? INFINITY : delay + duration * loops;
}

// The child's length is read here, once, so its delay and loops must be set before it is inserted.
// A shorter child beside a longer one leaves the duration as it is.
void Timeline::Insert(double at, const std::shared_ptr<Timeline>& child)
{
    if (!child || child->killed)
        return;
    child->nested = true;
    entries.push_back({at, child});
    duration = std::max(duration, at + child->TotalDuration());
}

void Timeline::Seek(double time, bool backward)
{
    if (killed || time + Tolerance < delay)
        return;
    if (set && !target.IsAlive())
        return Kill();
    // Going back, the very end is still the end's value; only what lies before it is not.
    const bool ends = backward ? time - Tolerance > TotalDuration() : time + Tolerance >= TotalDuration();
    // Without this, a finished child would call `onComplete` again on each later frame of its
    // sequence.
    if (ends && atEnd)
        return;

    const double played = std::max(0.0, time - delay);
    const bool repeats = duration > 0 && std::isfinite(duration);
    const double newCycle = ends ? loops - 1 : (repeats ? std::floor(played / duration) : 0);
    // A frame that steps over the end of a cycle first shows that end, so children near it still
    // finish and call back, then rewinds them. Cycles skipped whole within one frame are not
    // replayed.
    if (newCycle != cycle && loopType == LoopType::Restart) {
        Show(duration, backward);
        Rewind();
    }
    cycle = newCycle;
    const double local = ends ? duration : (repeats ? played - cycle * duration : played);
    // With delay 1, duration 2 and a yoyo of 3 loops, time 4.5 gives played 3.5, cycle 1 and local
    // 1.5; the odd cycle is mirrored, so Show gets 0.5, running backward. Inside a parent that
    // itself runs backward, the two reversals cancel.
    const bool mirrored = loopType == LoopType::Yoyo && std::fmod(cycle, 2) == 1;
    Show(mirrored ? duration - local : local, backward != mirrored);

    atEnd = ends;
    if (ends && !killed && onComplete)
        Guarded("a tween's callback", onComplete);
}

void Timeline::Show(double time, bool backward)
{
    const auto ahead = [time](const Entry& entry) { return time - entry.at + Tolerance < 0; };
    // A child that has begun, and whose place now lies ahead, returns to its start. Those go first, from the last, so
    // that what comes before them has the last word on a property that they share.
    const bool rewinds = loopType == LoopType::Yoyo || backward;
    for (std::size_t index = entries.size(); index-- > 0 && !killed;) {
        // A copy and an index, because seeking runs setters and callbacks that may add entries and
        // so move the vector's storage.
        const auto entry = entries[index];
        if (rewinds && ahead(entry) && entry.timeline->begun)
            entry.timeline->Seek(0, true);
    }
    for (std::size_t index = 0; index < entries.size() && !killed; ++index) {
        const auto entry = entries[index];
        if (!ahead(entry))
            entry.timeline->Seek(time - entry.at, backward);
    }
    // all_of holds for an empty list, so the first test keeps a pause, which has no entries,
    // alive.
    if (!entries.empty() && std::ranges::all_of(entries, [](const Entry& entry) { return entry.timeline->killed; }))
        Kill();
    if (!set)
        return;

    if (!std::exchange(begun, true))
        TakeOverProperty();
    if (killed || !target.IsAlive())
        return;
    Guarded("a tween", [&] {
        // Read at the first show and then kept, so a tween appended after another starts from what
        // that one left, and each loop starts from the same value.
        if (!from.isValid())
            from = get();
        // Of no time, a run ends at once: forth at the end value, back at the start.
        if (duration <= 0)
            set(backward ? from : to);
        else
            set(time >= duration ? to : Interpolate(from, to, ease.valueForProgress(time / duration)));
    });
}

// The later-made tween wins. If number 5 begins while number 3 is moving, 3 is killed; if 3 was
// delayed and begins after 5 has, 3 kills itself. Tweens at their end are spared, as a looping
// sequence may need them again.
void Timeline::TakeOverProperty()
{
    for (const auto& other : Living()) {
        if (other.get() == this || other->atEnd || other->target != target || other->key != key)
            continue;
        if (other->serial < serial)
            other->Kill();
        else if (other->begun)
            Kill();
    }
}

// `begun` and `from` stay, so the next cycle neither takes the property over again nor reads a new
// start value.
void Timeline::Rewind()
{
    for (const auto& entry : entries) {
        entry.timeline->atEnd = false;
        entry.timeline->cycle = 0;
        entry.timeline->Rewind();
    }
}

void Timeline::Kill()
{
    if (std::exchange(killed, true))
        return;
    // This needs a shared owner: shared_from_this throws for a Timeline that was not made through
    // a shared_ptr.
    const auto kept = shared_from_this();
    for (const auto& entry : entries)
        entry.timeline->Kill();
    // Those who wait go on at a safe point, not in the middle of whoever killed the tween.
    Clock::Schedule(Clock::Phase::LateUpdate, [done = finished] { done.Resolve(); });
}

} // namespace Engine::Detail
