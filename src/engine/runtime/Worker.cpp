#include "engine/runtime/Worker.h"

#include "engine/runtime/Log.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>

namespace Engine {
namespace {

/// Ours, and never destroyed: a pool's destructor, like the application's for Qt's own pool, waits for its tasks
/// without a limit, while the end of a run waits only so long.
QThreadPool& Workers()
{
    static auto& pool = *new QThreadPool;
    return pool;
}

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
    Workers().start([job = std::move(job)]() mutable {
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
    return done;
}

int Detail::WaitForWorkers(double seconds)
{
    auto& pool = Workers();
    return pool.waitForDone(static_cast<int>(std::max(0.0, seconds) * 1000)) ? 0 : pool.activeThreadCount();
}

void PostToMainThread(std::function<void()> work)
{
    // A task that outlived the end of the run finds no application; what it hands over goes with its thread.
    auto* application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application, [work = std::move(work)] { Guarded("a posted call", work); }, Qt::QueuedConnection);
}

} // namespace Engine
