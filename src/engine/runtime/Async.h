#pragma once

#include "engine/runtime/Pin.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Engine {

template<class T = void>
class Async;

namespace Detail {

/// What an operation and those who wait for it share.
class AsyncStateBase : public std::enable_shared_from_this<AsyncStateBase> {
public:
    ~AsyncStateBase();

    bool IsDone() const { return status == Status::Done; }
    bool IsAbandoned() const { return status == Status::Abandoned; }
    bool HasFailed() const { return error != nullptr; }

    /// Calls `waiter` when the operation ends, or drops it when the operation is abandoned.
    void Wait(std::function<void()> waiter);
    void Finish();
    void SetError(std::exception_ptr failure) { error = std::move(failure); }
    void RethrowFailure();

    /// The operation will never end: the coroutines that wait for it are unwound without running on.
    void Abandon();
    static void AbandonAll();

private:
    enum class Status { Running, Done, Abandoned };

    std::vector<std::function<void()>> TakeWaiters();

    Status status = Status::Running;
    bool errorSeen = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> waiters;
};

template<class T>
struct AsyncState : AsyncStateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// A waiter that resumes `coroutine`, or destroys it when dropped uncalled.
std::function<void()> OwningWaiter(std::coroutine_handle<> coroutine);

struct AsyncPromiseBase {
    /// Frees the frame before the waiters run, so that they see its locals gone.
    struct FinalAwaiter : std::suspend_always {
        std::shared_ptr<AsyncStateBase> state;
        void await_suspend(std::coroutine_handle<> coroutine) noexcept;
    };

    explicit AsyncPromiseBase(std::shared_ptr<AsyncStateBase> shared);
    ~AsyncPromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, std::move(state)}; }
    void unhandled_exception() { state->SetError(std::current_exception()); }
    static std::function<void()> WaiterFor(std::coroutine_handle<> coroutine) { return OwningWaiter(coroutine); }

    std::shared_ptr<AsyncStateBase> state;
    Pin pin;
};

template<class T>
struct AsyncReturn : AsyncPromiseBase {
    using AsyncPromiseBase::AsyncPromiseBase;
    void return_value(T value) { static_cast<AsyncState<T>&>(*state).value.emplace(std::move(value)); }
};

template<>
struct AsyncReturn<void> : AsyncPromiseBase {
    using AsyncPromiseBase::AsyncPromiseBase;
    void return_void() {}
};

} // namespace Detail

/// An eager coroutine on the main thread, which any number of others can await; each gets a copy of the result.
///
/// One that is a component's method runs on after the component is destroyed, and keeps its memory alive until it
/// ends. Take arguments by value, and capture nothing in a coroutine lambda. A failure that nobody awaits is logged.
template<class T>
class Async {
    using State = Detail::AsyncState<T>;

public:
    struct promise_type : Detail::AsyncReturn<T> {
        promise_type()
            : Detail::AsyncReturn<T>(std::make_shared<State>())
        {
        }

        template<class Self, class... Args>
            requires std::derived_from<Self, Pinnable>
        promise_type(Self& self, Args&...)
            : promise_type()
        {
            this->pin = Pin(&self);
        }

        Async get_return_object() { return Async(std::static_pointer_cast<State>(this->state)); }
    };

    explicit Async(std::shared_ptr<State> shared)
        : state(std::move(shared))
    {
    }

    bool IsDone() const { return state->IsDone(); }
    /// It will never end: it was unwound, or what it waited for was.
    bool IsAbandoned() const { return state->IsAbandoned(); }
    bool HasFailed() const { return state->IsDone() && state->HasFailed(); }

    /// The result of an operation that is done; throws what it threw. A result that cannot be copied is moved out.
    T Result() const
    {
        state->RethrowFailure();
        if constexpr (std::is_copy_constructible_v<T>)
            return state->value.value();
        else if constexpr (!std::is_void_v<T>)
            return std::move(state->value.value());
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }

    template<class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const
    {
        const auto kept = state; // an abandoned operation destroys the frame that holds this object
        kept->Wait(coroutine.promise().WaiterFor(coroutine));
    }

private:
    std::shared_ptr<State> state;
};

/// `co_await Unwind()` ends the coroutine where it stands, with no outcome: its locals are destroyed, and the
/// coroutines that wait for it are unwound in turn, none of them running on.
struct Unwind {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) const noexcept { coroutine.destroy(); }
    void await_resume() const noexcept {}
};

/// The producing end of an `Async` that callbacks complete. Copies share the operation, and only its first outcome
/// counts. When the last copy goes without one, the coroutines that wait are unwound.
template<class T = void>
class Completion {
    using State = Detail::AsyncState<T>;

public:
    Async<T> Awaitable() const { return Async<T>(producer->state); }
    bool IsDone() const { return producer->state->IsDone(); }

    template<class... Value>
    void Resolve(Value&&... value) const
    {
        if (const auto state = producer->state; !state->IsDone()) {
            state->value.emplace(std::forward<Value>(value)...);
            state->Finish();
        }
    }

    void Fail(std::exception_ptr error) const
    {
        if (const auto state = producer->state; !state->IsDone()) {
            state->SetError(std::move(error));
            state->Finish();
        }
    }

private:
    struct Producer {
        ~Producer() { state->Abandon(); }
        std::shared_ptr<State> state = std::make_shared<State>();
    };

    std::shared_ptr<Producer> producer = std::make_shared<Producer>();
};

} // namespace Engine
