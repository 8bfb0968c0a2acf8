#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

namespace Detail {

/// A started routine, with the routines that it awaits.
struct RoutineRun : std::enable_shared_from_this<RoutineRun> {
    ~RoutineRun() { Stop(); }

    void Resume(std::coroutine_handle<> coroutine);
    void Stop();

    std::coroutine_handle<> root;
    std::exception_ptr error;
    bool executing = false;
    bool stopped = false;
};

} // namespace Detail

/// A coroutine that stops with its component: when the node is deactivated or the component destroyed.
/// It does nothing until it is given to `Component::StartRoutine` or awaited by another routine. It can await
/// any `Async`, such as `NextFrame()` or `Seconds(0.5)`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct FinalAwaiter : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> coroutine) noexcept;
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { run->error = std::current_exception(); }
        std::function<void()> WaiterFor(std::coroutine_handle<> coroutine) const;

        Detail::RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
    };

    Routine(Routine&& other) noexcept
        : frame(std::exchange(other.frame, {}))
    {
    }
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) const;
    void await_resume() const;

private:
    friend class Component;

    explicit Routine(std::coroutine_handle<promise_type> coroutine)
        : frame(coroutine)
    {
    }

    std::shared_ptr<Detail::RoutineRun> IntoRun() &&;

    std::coroutine_handle<promise_type> frame;
};

/// Names a started routine. True while that routine runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RoutineRun> started)
        : run(std::move(started))
    {
    }

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();

private:
    std::weak_ptr<Detail::RoutineRun> run;
};

} // namespace Engine
