#include "engine/runtime/Worker.h"

#include "engine/runtime/Log.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>

#include <algorithm>

// Qt's queues order what one thread hands to another with atomics of their own, which the thread sanitizer cannot see
// in a library that was not built with it: it hears of each handover here.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#define TILLORA_HANDED_OVER(address) __tsan_release(address)
#define TILLORA_TAKEN_OVER(address) __tsan_acquire(address)
#endif
#endif
#ifndef TILLORA_HANDED_OVER
#define TILLORA_HANDED_OVER(address)
#define TILLORA_TAKEN_OVER(address)
#endif

namespace Engine {
namespace {

/// Where the sanitizer hears that a task has been handed to the pool.
[[maybe_unused]] char handover;

/// Ours, and never destroyed: a pool's destructor, like the application's for Qt's own pool, waits for its tasks
/// without a limit, while the end of a run waits only so long.
QThreadPool& Workers()
{
    static auto& pool = *new QThreadPool;
    return pool;
}

/// Runs the calls that other threads hand over. The main thread deletes the event that carries each, and so all that
/// the call holds: the thread that posts it lets go of it as it posts.
class MainThreadCalls : public QObject {
public:
    struct Call : QEvent {
        explicit Call(std::function<void()> work)
            : QEvent(QEvent::User)
            , work(std::move(work))
        {
        }
        std::function<void()> work;
    };

    static MainThreadCalls& Of(QCoreApplication& application)
    {
        static auto& calls = [&]() -> MainThreadCalls& {
            auto* made = new MainThreadCalls;
            made->moveToThread(application.thread());
            return *made;
        }();
        return calls;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        TILLORA_TAKEN_OVER(event);
        Guarded("a posted call", static_cast<Call*>(event)->work);
        return true;
    }
};

} // namespace

Async<> Detail::RunInPool(std::function<void()> work)
{
    struct Job {
        std::function<void()> work;
        Completion<> done;
        std::exception_ptr error;
    };

    auto job = std::make_shared<Job>(std::move(work));
    auto done = job->done.Awaitable();
    auto* task = QRunnable::create([job = std::move(job)]() mutable {
        TILLORA_TAKEN_OVER(&handover);
        try {
            job->work();
        } catch (...) {
            job->error = std::current_exception();
        }
        // Handed over whole: what the job holds must be destroyed on the main thread.
        PostToMainThread([job = std::move(job)] {
            if (job->error)
                job->done.Fail(job->error);
            else
                job->done.Resolve();
        });
    });
    TILLORA_HANDED_OVER(&handover);
    Workers().start(task);
    return done;
}

int Detail::WaitForWorkers(double seconds)
{
    auto& pool = Workers();
    return pool.waitForDone(static_cast<int>(std::max(0.0, seconds) * 1000)) ? 0 : pool.activeThreadCount();
}

void Detail::RunPostedCalls()
{
    if (auto* application = QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(&MainThreadCalls::Of(*application), QEvent::User);
}

void PostToMainThread(std::function<void()> work)
{
    // A task that outlived the end of the run finds no application; what it hands over goes with its thread.
    auto* application = QCoreApplication::instance();
    if (!application)
        return;
    auto* call = new MainThreadCalls::Call(std::move(work));
    TILLORA_HANDED_OVER(call);
    QCoreApplication::postEvent(&MainThreadCalls::Of(*application), call);
}

} // namespace Engine
