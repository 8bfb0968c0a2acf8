#pragma once

#include <QString>
#include <fmt/format.h>

#include <functional>

template<>
struct fmt::formatter<QString> : fmt::formatter<std::string> {
    auto format(const QString& text, format_context& context) const
    {
        return formatter<std::string>::format(text.toStdString(), context);
    }
};

namespace Engine {

/// Fills the `{0}` or `{}` placeholders of `pattern`.
template<class... Args>
QString Format(fmt::format_string<const Args&...> pattern, const Args&... args)
{
    return QString::fromStdString(fmt::vformat(pattern, fmt::make_format_args(args...)));
}

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const QString& message);

/// Sends every line to `sink` in place of Qt's log, until an empty sink is set. May be called from any thread.
void SetSink(std::function<void(Level, const QString&)> sink);

template<class... Args>
void Info(fmt::format_string<const Args&...> pattern, const Args&... args)
{
    Write(Level::Info, Format(pattern, args...));
}

template<class... Args>
void Warning(fmt::format_string<const Args&...> pattern, const Args&... args)
{
    Write(Level::Warning, Format(pattern, args...));
}

template<class... Args>
void Error(fmt::format_string<const Args&...> pattern, const Args&... args)
{
    Write(Level::Error, Format(pattern, args...));
}

/// Logs an exception that reached a boundary: a handler, a hook or a coroutine that nobody awaits.
void Unhandled(std::string_view boundary, const std::exception_ptr& error);

} // namespace Log

/// Runs `work` as a boundary: whatever it throws is logged and goes no further.
template<class Work>
void Guarded(std::string_view boundary, Work&& work) noexcept
{
    try {
        work();
    } catch (...) {
        Log::Unhandled(boundary, std::current_exception());
    }
}

} // namespace Engine
