#include "engine/runtime/Runtime.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace Engine {

void Shutdown()
{
    // Newest first: the first scene holds what all others use.
    while (!Node::Root()->Children().empty())
        Node::Root()->Children().back()->Destroy();
    Detail::AsyncStateBase::AbandonAll();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    Clock::Reset();
}

} // namespace Engine
