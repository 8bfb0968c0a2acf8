/*
 * Drives coroutines that await one another as one run. The run owns the root frame, and an awaited
 * routine's frame belongs to its `Routine` object. Awaiting jumps into the inner frame and its end
 * jumps back to the caller, with an exception carried across in the run's `error`.
 */
#include "engine/runtime/Routine.h"

#include "engine/runtime/Log.h"

namespace Engine {

void Detail::RoutineRun::Resume(std::coroutine_handle<> coroutine)
{
    if (stopped)
        return;
    // The resumed code may drop the last owner of this run, which is still used below.
    const auto kept = shared_from_this();
    executing = true;
    coroutine.resume();
    executing = false;
    // An error still here was taken by no awaiting routine, so it ended the root.
    if (error)
        Log::Unhandled("a routine", std::exchange(error, {}));
    if (stopped || root.done())
        Stop();
}

void Detail::RoutineRun::Stop()
{
    stopped = true;
    // A routine that stops itself runs up to its next wait, and `Resume` frees it then.
    if (root && !executing)
        std::exchange(root, {}).destroy();
}

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> coroutine) noexcept
{
    const auto caller = coroutine.promise().caller;
    return caller ? caller : std::noop_coroutine();
}

std::function<void()> Routine::promise_type::WaiterFor(std::coroutine_handle<> coroutine) const
{
    // Holding the run weakly makes a late wake-up do nothing once the run is gone, instead of
    // resuming a freed frame.
    return [weak = run->weak_from_this(), coroutine] {
        if (const auto running = weak.lock())
            running->Resume(coroutine);
    };
}

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) const
{
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const
{
    // Emptied before rethrowing, so a caller that catches the error leaves none behind to be
    // logged.
    if (const auto error = std::exchange(frame.promise().run->error, {}))
        std::rethrow_exception(error);
}

std::shared_ptr<Detail::RoutineRun> Routine::IntoRun() &&
{
    auto run = std::make_shared<Detail::RoutineRun>();
    frame.promise().run = run.get();
    run->root = std::exchange(frame, {});
    return run;
}

bool RoutineHandle::IsRunning() const
{
    const auto running = run.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop()
{
    if (const auto running = std::exchange(run, {}).lock())
        running->Stop();
}

} // namespace Engine
