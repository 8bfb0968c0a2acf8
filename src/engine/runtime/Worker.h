#pragma once

#include "engine/runtime/Async.h"

namespace Engine {

namespace Detail {
/// Runs `work` on the thread pool. Ends on the main thread, failing with whatever `work` threw.
Async<> RunInPool(std::function<void()> work);
/// Waits up to `seconds` for the tasks on the workers to end. Gives the number of those that did not.
int WaitForWorkers(double seconds);
/// Runs the calls handed to the main thread that have not run yet.
void RunPostedCalls();
} // namespace Detail

/// Runs `work` on a worker thread and gives its result on the main thread. `work` must own all that it touches.
template<class Work, class Result = std::invoke_result_t<Work&>>
Async<Result> RunOnWorker(Work work)
{
    if constexpr (std::is_void_v<Result>) {
        const auto job = std::make_shared<Work>(std::move(work));
        co_await Detail::RunInPool([job] { (*job)(); });
    } else {
        const auto job = std::make_shared<std::pair<Work, std::optional<Result>>>(std::move(work), std::nullopt);
        co_await Detail::RunInPool([job] { job->second.emplace(job->first()); });
        co_return std::move(*job->second);
    }
}

/// Runs `work` on the main thread's event loop. May be called from any thread.
void PostToMainThread(std::function<void()> work);

} // namespace Engine
