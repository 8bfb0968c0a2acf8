/*
 * Moves a component through its life by comparing the state it should have with the one it has.
 * `SyncEnabled` works out whether it should run and calls a hook only on a difference, so callers
 * may repeat it freely. Updates are one-time entries in the clock, and each tick schedules the
 * next. Destruction comes in two halves, so that a node can run the hooks of a whole subtree
 * before any component is taken off.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Declared.h"

namespace Engine {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame through the wait.
Routine Delayed(double seconds, std::function<void()> work)
{
    co_await Seconds(seconds);
    work();
}

} // namespace

Component::~Component()
{
    Declared::Forget(this);
}

QString Component::Name() const
{
    return node ? node->Name() : QString();
}

void Component::SetEnabled(bool value)
{
    if (value == enabled)
        return;
    enabled = value;
    SyncEnabled();
    emit enabledChanged();
}

void Component::SetNodeActive(bool value)
{
    if (node)
        node->SetActive(value);
}

void Component::RunHook(void (Component::*hook)())
{
    Guarded(metaObject()->className(), [&] { (this->*hook)(); });
}

void Component::WakeIfActive()
{
    // An inactive node leaves `awake` false, so a later activation tries again.
    if (awake || destroying || !node || !node->IsActiveInHierarchy())
        return;
    awake = true;
    RunHook(&Component::OnWake);
}

void Component::SyncEnabled()
{
    const bool shouldRun = awake && IsActiveAndEnabled();
    if (shouldRun == running)
        return;
    // Set before the hook runs: an `OnEnable` that disables its own component comes back in here,
    // sees the difference and gets its `OnDisable`.
    running = shouldRun;
    if (!running) {
        RunHook(&Component::OnDisable);
        for (const auto& subscription : std::exchange(listening, {}))
            subscription.Cancel();
        return;
    }

    if (!started) {
        // The component may be destroyed before the phase comes round, hence the `Ref`.
        Clock::Schedule(Clock::Phase::Start, [self = Ref(this)] {
            if (self)
                self->StartIfDue();
        });
    }
    ScheduleTick(false);
    ScheduleTick(true);
    RunHook(&Component::OnEnable);
}

void Component::StartIfDue()
{
    // A component disabled before its start phase stays unstarted, and the next enable schedules
    // it again. Should two entries be waiting, the exchange lets only the first one start it.
    if (running && !std::exchange(started, true))
        RunHook(&Component::OnStart);
}

void Component::ScheduleTick(bool late)
{
    // Disabling and enabling again within a frame leaves the old entry in the clock. The flag
    // stops a second one from joining it, which would double every later update. `updates` turns
    // false once the base `OnUpdate` has run, so a class without an override is ticked once and
    // then dropped.
    if (!running || !(late ? lateUpdates : updates) || std::exchange(tickScheduled[late], true))
        return;
    Clock::Schedule(late ? Clock::Phase::LateUpdate : Clock::Phase::Update, [self = Ref(this), late] {
        if (self)
            self->Tick(late);
    });
}

void Component::Tick(bool late)
{
    // Cleared before the hook, or the call at the end could never schedule the next tick.
    tickScheduled[late] = false;
    if (running && started)
        RunHook(late ? &Component::OnLateUpdate : &Component::OnUpdate);
    ScheduleTick(late);
}

void Component::Destroy()
{
    if (destroying)
        return;
    BeginDestroy();
    FinishDestroy();
}

void Component::DestroyNode()
{
    if (node)
        node->Destroy();
}

void Component::BeginDestroy()
{
    // With `destroying` set, `IsActiveAndEnabled` is false, so the sync below disables a running
    // component before `OnDestroy`.
    if (std::exchange(destroying, true))
        return;
    SyncEnabled();
    StopAllRoutines();
    if (awake)
        RunHook(&Component::OnDestroy);
}

void Component::FinishDestroy()
{
    if (auto* former = std::exchange(node, nullptr))
        std::erase(former->components, this);
    MarkDestroyed();
    nodePin = {};
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (destroying || !node || !node->IsActiveInHierarchy())
        return {};
    std::erase_if(routines, [](const auto& run) { return run->stopped; });
    // Listed before it first resumes, so that a `StopAllRoutines` from inside the routine reaches
    // it. The local copy keeps the run alive when that call empties the list.
    const auto run = routines.emplace_back(std::move(routine).IntoRun());
    run->Resume(run->root);
    return RoutineHandle(run);
}

void Component::StopAllRoutines()
{
    // Taken out first, so that a change to `routines` during the loop cannot disturb it.
    for (const auto& run : std::exchange(routines, {}))
        run->Stop();
}

RoutineHandle Component::After(double seconds, std::function<void()> work)
{
    return StartRoutine(Delayed(seconds, std::move(work)));
}

void Component::classBegin()
{
    Declared::Begin(this);
}

void Component::componentComplete()
{
    Declared::Complete(this);
}

} // namespace Engine
