/*
 * Routes the app's log and Qt's messages into one list, and copies those that count as faults into
 * a second. The constructor installs both hooks and the destructor takes them out again. `Add` is
 * the common entry, and a mutex guards the lists, since messages can come from other threads.
 */
#include "support/LogCapture.h"

namespace Testing {
namespace {

// Qt takes a plain function as its handler, which cannot capture, so the handler finds its object
// here.
LogCapture* current = nullptr;

/// Qt's own C++ reports what a test machine lacks (sound, a GPU, a session bus); only QML's warnings are ours.
bool ComesFromQml(const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith("QWebEngine")) // Qt 6.4 finds fault with its own module's types on import
        return false;
    const QLatin1String category(context.category);
    return message.contains(".qml") || message.contains("QML ") || category == QLatin1String("qml")
        || category.startsWith(QLatin1String("qt.qml")) || message.startsWith("QQml") || message.startsWith("QQuick")
        || message.startsWith("QObject::") || message.startsWith("Qt Quick Layouts");
}

} // namespace

LogCapture::LogCapture()
{
    current = this;
    Engine::Log::SetSink(
        [this](Engine::Log::Level, const QString& line) { Add(line, line.startsWith("Unhandled exception")); });
    formerHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& line) {
        // Qt ends the process after a fatal message, so the line must be printed now or be lost.
        if (type == QtFatalMsg)
            fmt::print(stderr, "{}\n", line);
        current->Add(line, type != QtDebugMsg && type != QtInfoMsg && ComesFromQml(context, line));
    });
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(formerHandler);
    Engine::Log::SetSink({});
}

void LogCapture::Add(const QString& line, bool isFault)
{
    const std::scoped_lock lock(mutex);
    lines.append(line);
    if (isFault)
        faults.append(line);
    // Only presence counts: a value of 0 turns printing on too.
    if (qEnvironmentVariableIsSet("TILLORA_TEST_LOG"))
        fmt::print(stderr, "{}\n", line);
}

QStringList LogCapture::Lines() const
{
    const std::scoped_lock lock(mutex);
    return lines;
}

bool LogCapture::Contains(const QString& text) const
{
    // `Lines` takes the lock, so this must not hold it as well.
    return !Lines().filter(text).isEmpty();
}

QStringList LogCapture::TakeFaults()
{
    const std::scoped_lock lock(mutex);
    return std::exchange(faults, {});
}

} // namespace Testing
