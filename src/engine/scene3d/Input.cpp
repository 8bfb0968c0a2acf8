/*
 * Turns raw touch, wheel and key events into state that stays steady for a frame. `Feed` queues
 * touch changes and wheel notches, and a callback at the start of the next frame applies them and
 * then raises the finger events. Keys bypass the queue and change at once. Frames are asked for
 * only while something is queued or still has to settle.
 */
#include "engine/scene3d/Input.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Node.h"

#include <QSet>

namespace Engine::Input {
namespace {

using enum Touch::Phase;

/// Lives in the node tree, so that it ends with a run of the app, as the frames that it has asked for do.
class State : public Node {
public:
    // Lets a caller look without creating the state, as `Get` would.
    static bool Exists() { return instance; }

    static State& Get()
    {
        if (!instance)
            instance = Root()->CreateChild<State>();
        return *instance;
    }

    void Enqueue(int id, Touch::Phase phase, const QVector2D& position, std::optional<double> time = {})
    {
        // Without a given time, the change is stamped now, not when a later frame applies it.
        queued.push_back({id, phase, position, {}, time.value_or(Clock::RealTime())});
        WantFrame();
    }

    void WantFrame()
    {
        // At most one callback is pending, however many changes arrive before the frame.
        if (std::exchange(frameWanted, true))
            return;
        // The node may be gone by the time the callback runs, hence the check of `self`.
        Clock::Schedule(Clock::Phase::Start, [self = Ref(this)] {
            if (self)
                self->BeginFrame();
        });
    }

    std::vector<Touch> touches;
    std::vector<Touch> queued;
    std::optional<int> pointerId;
    float scroll = 0;
    float queuedScroll = 0;
    QSet<Qt::Key> keys;

private:
    void BeginFrame()
    {
        // Cleared first, so that the `WantFrame` below can schedule another frame.
        frameWanted = false;
        scroll = std::exchange(queuedScroll, 0);
        AgeTouches();
        // Stops at the first change that must wait and keeps all those behind it, also of other
        // fingers, so that order holds. For a tap fed within one frame, the press is applied now
        // and the release in the next frame.
        queued.erase(queued.begin(), std::ranges::find_if_not(queued, std::bind_front(&State::Apply, this)));

        // One more frame is needed to turn these phases into `Stationary`, drop ended fingers and
        // bring the scroll back to zero.
        const bool changed = std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase != Stationary; });
        if (changed || scroll != 0 || !queued.empty())
            WantFrame();

        // A copy, so that the loop does not depend on what a handler does to the list.
        for (const auto& touch : std::vector(touches)) {
            if (touch.phase == Began)
                OnFingerDown().Raise(touch);
            else if (touch.phase == Ended)
                OnFingerUp().Raise(touch);
        }
    }

    void AgeTouches()
    {
        // Fingers that ended were listed for one whole frame and go now. The pointer is reset only
        // after that, so it lasts through its final frame.
        std::erase_if(touches, std::not_fn(&Touch::IsPressed));
        for (auto& touch : touches) {
            touch.phase = Stationary;
            touch.delta = {};
        }
        if (std::ranges::find(touches, pointerId, &Touch::id) == touches.end())
            pointerId.reset();
    }

    /// False when the change has to wait for the next frame, since it would hide one of this frame.
    bool Apply(const Touch& change)
    {
        const auto touch = std::ranges::find(touches, change.id, &Touch::id);
        // Only a press adds a finger. Other changes for an unknown id count as done and are
        // dropped; if they waited, they would block the queue for good.
        if (touch == touches.end()) {
            // A finger that ended in this same frame is still listed, so the screen does not count
            // as untouched yet.
            if (change.phase == Began && touches.empty())
                pointerId = change.id;
            if (change.phase == Began)
                touches.push_back(change);
            return true;
        }
        // A frame shows one phase for each finger, so nothing may follow a press or an end, nor an
        // end follow a move. Moves merge: from x 10 to 14 to 20 gives one `Moved` with a delta of
        // 10.
        if (touch->phase == Began || !touch->IsPressed() || (touch->phase == Moved && change.phase == Ended))
            return false;
        // `CancelTouches` feeds an empty position, so a cancelled finger keeps its last one.
        if (change.phase != Canceled) {
            touch->delta += change.position - touch->position;
            touch->position = change.position;
            touch->time = change.time;
        }
        if (!change.IsPressed())
            touch->phase = change.phase;
        else if (!touch->delta.isNull())
            touch->phase = Moved;
        return true;
    }

    static inline Ref<State> instance;
    bool frameWanted = false;
};

} // namespace

const std::vector<Touch>& Touches()
{
    return State::Get().touches;
}

std::vector<Touch> PressedTouches()
{
    // `auto` makes a copy here, so the erase leaves the shared list alone.
    auto pressed = Touches();
    std::erase_if(pressed, std::not_fn(&Touch::IsPressed));
    return pressed;
}

std::optional<Touch> Pointer()
{
    // An empty `pointerId` equals no id, so the search then finds nothing.
    const auto found = std::ranges::find(Touches(), State::Get().pointerId, &Touch::id);
    return found == Touches().end() ? std::nullopt : std::optional(*found);
}

Event<Touch>& OnFingerDown()
{
    static Event<Touch> event;
    return event;
}

Event<Touch>& OnFingerUp()
{
    static Event<Touch> event;
    return event;
}

float Scroll()
{
    return State::Get().scroll;
}

bool IsKeyHeld(Qt::Key key)
{
    return State::Get().keys.contains(key);
}

Event<Qt::Key>& OnKeyDown()
{
    static Event<Qt::Key> event;
    return event;
}

void Feed::Press(int id, const QVector2D& position, std::optional<double> time)
{
    State::Get().Enqueue(id, Began, position, time);
}

void Feed::Move(int id, const QVector2D& position, std::optional<double> time)
{
    State::Get().Enqueue(id, Moved, position, time);
}

void Feed::Release(int id, const QVector2D& position, std::optional<double> time)
{
    State::Get().Enqueue(id, Ended, position, time);
}

void Feed::Wheel(float notches)
{
    // Notches that arrive between two frames add up.
    State::Get().queuedScroll += notches;
    State::Get().WantFrame();
}

void Feed::Key(Qt::Key key, bool held)
{
    auto& state = State::Get();
    if (!held) {
        state.keys.remove(key);
    } else if (!state.keys.contains(key)) {
        // Inserted before the event, so a handler already sees the key as held. Repeated presses
        // of a held key raise nothing.
        state.keys.insert(key);
        OnKeyDown().Raise(key);
    }
}

void Feed::CancelTouches()
{
    if (!State::Exists())
        return;
    auto& state = State::Get();
    // The braces copy both lists, which matters because `Enqueue` appends to `queued` during the
    // loop. A finger found more than once gets spare cancels, which `Apply` drops once the finger
    // is gone.
    for (const auto& known : {state.touches, state.queued}) {
        for (const auto& touch : known)
            state.Enqueue(touch.id, Canceled, {});
    }
}

void Feed::ReleaseKeys()
{
    if (State::Exists())
        State::Get().keys.clear();
}

} // namespace Engine::Input
