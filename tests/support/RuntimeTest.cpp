/*
 * Gives tests control over time and events: frames are stepped by hand, while real waiting goes
 * through `SpinUntil`, which turns the event loop until a condition holds. The fixture also
 * creates the QML engine on demand and, at the end, turns faults left in the log into failures.
 */
#include "support/RuntimeTest.h"

#include "engine/device/DataPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>

#include <cmath>

void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace Testing {

bool SpinUntil(const std::function<bool()>& condition, int timeoutMs, const std::function<void()>& eachTurn)
{
    // The condition is tested before the deadline, so one that already holds succeeds without
    // turning the loop.
    for (const QDeadlineTimer deadline(timeoutMs); !condition();) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(4, &loop, &QEventLoop::quit);
        loop.exec();
        // Qt does not deliver `deleteLater` from a nested loop when it was called outside it, so
        // those deletions are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (eachTurn)
            eachTurn();
    }
    return true;
}

RuntimeTest::RuntimeTest()
{
    Engine::DataPaths::SetRoot(dataFolder.path());
}

RuntimeTest::~RuntimeTest() = default;

void RuntimeTest::TearDown()
{
    // Objects go before the QML engine, and the faults are read last so that those raised on the
    // way down count.
    Engine::Shutdown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine.reset();
    Engine::Clock::Reset();
    for (const auto& fault : log.TakeFaults())
        ADD_FAILURE() << fault.toStdString();
}

void RuntimeTest::Frames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        Engine::Clock::Step();
}

void RuntimeTest::Advance(double seconds)
{
    // 0.26 s is 15.6 frames: 15 whole ones, then a step of 0.01 s. The small addend saves a frame
    // lost to rounding.
    const double frames = std::floor(seconds * 60 + 1e-6);
    Frames(static_cast<int>(frames));
    if (const double rest = seconds - frames / 60; rest > 1e-6)
        Engine::Clock::Step(rest);
}

bool RuntimeTest::WaitUntil(const std::function<bool()>& condition)
{
    // Steps of zero seconds keep the clock's time still while real time passes.
    return SpinUntil(condition, 30'000, [] { Engine::Clock::Step(0); });
}

QQmlEngine* RuntimeTest::QmlEngine()
{
    if (!engine) {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qt/qml");
    }
    return engine.get();
}

Engine::Panel* RuntimeTest::LoadQml(const QString& source)
{
    QQmlComponent file(QmlEngine());
    file.setData(source.toUtf8(), QUrl("qrc:/test.qml"));
    // Null both when creation failed and when the root is not a `Panel`.
    auto* panel = qobject_cast<Engine::Panel*>(file.create());
    if (!panel)
        throw std::runtime_error("no Panel was created: " + file.errorString().toStdString());
    panel->SetParent(Engine::Node::Root());
    return panel;
}

} // namespace Testing
