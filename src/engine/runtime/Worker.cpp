#include "engine/runtime/Worker.h"

#include "engine/runtime/Log.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace Engine {

Async<> Detail::RunInPool(std::function<void()> work)
{
    struct Job {
        std::function<void()> work;
        Completion<> done;
        std::exception_ptr error;
    };

    auto job = std::make_shared<Job>(std::move(work));
    auto done = job->done.Awaitable();
    QThreadPool::globalInstance()->start([job = std::move(job)]() mutable {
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

void PostToMainThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [work = std::move(work)] { Guarded("a posted call", work); },
        Qt::QueuedConnection);
}

} // namespace Engine
