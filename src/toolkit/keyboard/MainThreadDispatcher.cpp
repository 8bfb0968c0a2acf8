/*
 * Gathers actions from several threads in one locked queue and runs them on the main thread in the
 * order they came. The Enqueue that finds the queue empty schedules the drain, by way of
 * PostToMainThread when it is called on another thread. While the component is inactive the queue
 * just grows, until OnEnable schedules a drain again.
 */
#include "toolkit/keyboard/MainThreadDispatcher.h"

#include "engine/runtime/Worker.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

#include <mutex>

namespace Tillora {
namespace {

std::recursive_mutex lock; // an action may enqueue
std::deque<std::function<void()>> queue;
Ref<MainThreadDispatcher> instance;
std::optional<quint64> lastDrain;

} // namespace

MainThreadDispatcher* MainThreadDispatcher::Instance()
{
    if (!instance)
        instance = Node::Root()->GetComponentInChildren<MainThreadDispatcher>();
    if (!instance)
        instance = Node::Root()->CreateChild("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>();
    return instance;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action)
{
    const std::scoped_lock held(lock);
    queue.push_back(std::move(action));
    // A longer queue already has a drain coming, or is waiting for OnEnable.
    if (queue.size() > 1)
        return;
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        ScheduleDrain();
    else
        Engine::PostToMainThread(&ScheduleDrain);
}

void MainThreadDispatcher::ScheduleDrain()
{
    Clock::Schedule(Clock::Phase::Update, &Drain);
}

void MainThreadDispatcher::Drain()
{
    if (!Instance()->IsActiveAndEnabled())
        return;
    const std::scoped_lock held(lock);
    // Declared after the lock, so it still holds the lock when it looks for actions left behind by
    // a throw.
    const auto resume = qScopeGuard([] {
        if (!queue.empty())
            ScheduleDrain();
    });
    if (std::exchange(lastDrain, Clock::FrameCount()) == Clock::FrameCount())
        return;
    while (!queue.empty()) {
        const auto action = std::move(queue.front());
        // Popped before it runs, so an action that throws is not tried again.
        queue.pop_front();
        action();
    }
}

} // namespace Tillora
