/*
 * Passes each log line to the sink or, without one, to Qt's log, and turns stray exceptions into
 * error lines.
 */
#include "engine/runtime/Log.h"

#include <QLoggingCategory>

#include <mutex>

namespace Engine::Log {
namespace {

Q_LOGGING_CATEGORY(category, "tillora")

std::recursive_mutex sinkMutex;
std::function<void(Level, const QString&)> currentSink;

} // namespace

void SetSink(std::function<void(Level, const QString&)> sink)
{
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void Write(Level level, const QString& message)
{
    // Held while the sink runs, so it gets one line at a time and is not replaced by another
    // thread halfway. The mutex is recursive because a sink may itself log.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink)
        currentSink(level, message);
    else if (level == Level::Info)
        qCInfo(category).noquote() << message;
    else if (level == Level::Warning)
        qCWarning(category).noquote() << message;
    else
        qCCritical(category).noquote() << message;
}

void Unhandled(std::string_view boundary, const std::exception_ptr& error)
{
    try {
        // Rethrown only to learn its type, so `error` must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Error("Unhandled exception in {0}: {1}", boundary, exception.what());
    } catch (...) {
        Error("Unhandled exception in {0}", boundary);
    }
}

} // namespace Engine::Log
