/*
 * Learns pictures on a worker and hands out a search function over those learnt so far.
 */
#include "engine/xr/XrImageLibrary.h"

#include "engine/runtime/Worker.h"

#include <future>

namespace Engine {

Async<bool> XrImageLibrary::Add(QString name, QImage picture, float width)
{
    // Keeps the library alive while the worker runs.
    const auto kept = shared_from_this();
    const auto reference = co_await RunOnWorker([=] { return Recognition::Learn(name, picture, width); });
    if (!reference)
        co_return false;
    references.push_back(reference);
    // The next GetFinder() builds anew; finders already handed out keep their own list.
    finder = nullptr;
    co_return true;
}

XrImageLibrary::Finder XrImageLibrary::GetFinder()
{
    if (!finder) {
        // Indexing takes a while, so it is left to the first search.
        const auto index = [pictures = references] { return std::make_shared<Recognition::Recognizer>(pictures); };
        // Deferred, so the first search builds the index on its own thread, and all copies share
        // it.
        finder = [recognizer = std::async(std::launch::deferred, index).share()](
                     const QImage& frame, float fieldOfView) { return recognizer.get()->Find(frame, fieldOfView); };
    }
    return finder;
}

} // namespace Engine
