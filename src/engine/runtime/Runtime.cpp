/*
 * Tears a run down in order: nodes first, then pending asyncs and workers, and the clock last.
 */
#include "engine/runtime/Runtime.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Worker.h"

#include <QCoreApplication>

namespace Engine {

void Shutdown(double workerLimit)
{
    // Newest first: the first scene holds what all others use.
    while (!Node::Root()->Children().empty())
        Node::Root()->Children().back()->Destroy();
    Detail::AsyncStateBase::AbandonAll();
    if (const int running = Detail::WaitForWorkers(workerLimit))
        Log::Warning(
            "[Runtime] {0} worker task(s) did not end within {1} s of the shutdown, which goes on without them",
            running, workerLimit);
    // After the wait, since finished tasks post their outcome to this thread; before the reset, so
    // that whatever these calls schedule is dropped too.
    Detail::RunPostedCalls();
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    Clock::Reset();
}

} // namespace Engine
