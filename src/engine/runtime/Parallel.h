#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace Engine {

/// Calls `work` with each index below `count`, on this thread and on helpers: one thread for each `perThread` indices,
/// up to the machine's cores and at most eight in all. Returns once every call has. `work` must not throw, and the
/// calls must not depend on each other's order.
template<class Work>
void ForEachIndex(std::size_t count, std::size_t perThread, const Work& work)
{
    constexpr std::size_t MostThreads = 8;
    const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MostThreads);
    const std::size_t threads = std::clamp<std::size_t>(count / std::max<std::size_t>(perThread, 1), 1, cores);
    std::atomic<std::size_t> next = 0;
    const auto run = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    {
        std::vector<std::jthread> helpers(threads - 1);
        for (auto& helper : helpers)
            helper = std::jthread(run);
        run();
    }
}

} // namespace Engine
