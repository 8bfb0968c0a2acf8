/*
 * Carries the end of an operation to the coroutines that wait for it. Finishing calls the stored
 * waiters, which resume them; abandoning drops the waiters uncalled, which destroys the waiting
 * frames and, through their promises, abandons those operations in turn. A set of the states that
 * have waiters lets all of them be abandoned together.
 */
#include "engine/runtime/Async.h"

#include "engine/runtime/Log.h"

#include <unordered_set>
#include <utility>

namespace Engine::Detail {
namespace {

std::unordered_set<AsyncStateBase*>& AwaitedStates()
{
    static auto& states = *new std::unordered_set<AsyncStateBase*>; // outlives static operations
    return states;
}

struct OwnedFrame {
    ~OwnedFrame()
    {
        if (coroutine)
            coroutine.destroy();
    }

    std::coroutine_handle<> coroutine;
};

} // namespace

AsyncStateBase::~AsyncStateBase()
{
    TakeWaiters();
    if (error && !errorSeen)
        Log::Unhandled("a coroutine", error);
}

std::vector<std::function<void()>> AsyncStateBase::TakeWaiters()
{
    if (!waiters.empty())
        AwaitedStates().erase(this);
    // Emptied before a waiter is called or destroyed, since either can lead back to this state.
    return std::exchange(waiters, {});
}

void AsyncStateBase::Wait(std::function<void()> waiter)
{
    if (status == Status::Abandoned)
        return;
    AwaitedStates().insert(this);
    waiters.push_back(std::move(waiter));
}

void AsyncStateBase::Finish()
{
    status = Status::Done;
    for (const auto& waiter : TakeWaiters())
        waiter();
}

void AsyncStateBase::RethrowFailure()
{
    errorSeen = true;
    if (error)
        std::rethrow_exception(error);
}

void AsyncStateBase::Abandon()
{
    if (status != Status::Running)
        return;
    status = Status::Abandoned;
    TakeWaiters();
}

void AsyncStateBase::AbandonAll()
{
    // Looked up anew each round, because abandoning one state can change the set.
    while (!AwaitedStates().empty())
        (*AwaitedStates().begin())->shared_from_this()->Abandon();
}

std::function<void()> OwningWaiter(std::coroutine_handle<> coroutine)
{
    auto frame = std::make_shared<OwnedFrame>();
    frame->coroutine = coroutine;
    // The handle is cleared before resuming, or `OwnedFrame` would later destroy a frame that has
    // moved on or freed itself.
    return [frame = std::move(frame)] { std::exchange(frame->coroutine, {}).resume(); };
}

AsyncPromiseBase::AsyncPromiseBase(std::shared_ptr<AsyncStateBase> shared)
    : state(std::move(shared))
{
}

AsyncPromiseBase::~AsyncPromiseBase()
{
    if (state)
        state->Abandon();
}

void AsyncPromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> coroutine) noexcept
{
    // Moved to a local because the awaiter lies in the frame destroyed next.
    const auto finished = std::move(state);
    coroutine.destroy();
    finished->Finish();
}

} // namespace Engine::Detail
