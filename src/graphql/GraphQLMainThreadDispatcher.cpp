/*
 * Collects actions from any thread and runs them on the main thread, a whole queue in one drain.
 * The action that finds the queue empty schedules the drain, and those behind it ride along. One
 * mutex guards the queue and stays locked while actions run; it is recursive, so an action can
 * itself enqueue.
 */
#include "graphql/GraphQLMainThreadDispatcher.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Worker.h"

#include <QThread>

namespace GraphQLWrapper {
namespace {

Engine::Ref<GraphQLMainThreadDispatcher> instance;

} // namespace

GraphQLMainThreadDispatcher& GraphQLMainThreadDispatcher::Instance()
{
    if (!instance)
        instance = Engine::Node::Root()
                       ->CreateChild("GraphQLMainThreadDispatcher")
                       ->AddComponent<GraphQLMainThreadDispatcher>();
    return *instance;
}

void GraphQLMainThreadDispatcher::Enqueue(std::function<void()> action)
{
    const std::lock_guard lock(mutex);
    queue.push_back(std::move(action));
    // With more than one queued, a drain is already due. An action enqueued by the last one
    // running brings the size from 0 to 1 and schedules another drain, which may find nothing
    // left.
    if (queue.size() > 1)
        return;
    if (QThread::currentThread() == thread())
        ScheduleDrain();
    else
        Engine::PostToMainThread(&ScheduleDrain);
}

void GraphQLMainThreadDispatcher::OnDestroy()
{
    const std::lock_guard lock(mutex);
    queue.clear();
}

void GraphQLMainThreadDispatcher::ScheduleDrain()
{
    // On demand, and not as an update hook: an empty queue must not keep the frames coming.
    Engine::Clock::Schedule(Engine::Clock::Phase::Update, [] {
        if (instance)
            instance->Drain();
    });
}

void GraphQLMainThreadDispatcher::Drain()
{
    const std::lock_guard lock(mutex);
    while (!queue.empty()) {
        // Moved out before the call, so that an action that clears the queue does not destroy
        // itself while running.
        const auto action = std::move(queue.front());
        queue.pop_front();
        try {
            action();
        } catch (const std::exception& error) {
            Engine::Log::Error("[GraphQLMainThreadDispatcher] Error executing action: {0}", error.what());
        }
    }
}

} // namespace GraphQLWrapper
