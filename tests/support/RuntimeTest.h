#pragma once

#include "engine/runtime/Vocabulary.h"
#include "support/LogCapture.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <stdexcept>

class QQmlEngine;

void PrintTo(const QString& text, std::ostream* stream);

namespace Testing {

/// Runs Qt's event loop until `condition` holds, calling `eachTurn` in between. False after the time-out.
bool SpinUntil(const std::function<bool()>& condition, int timeoutMs = 30'000,
               const std::function<void()>& eachTurn = {});

/// A windowless test on the stepped clock. It fails on a QML warning or an exception that reached a boundary.
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;
    void TearDown() override;

    static void Frames(int count = 1);
    /// Steps frames of 1/60 s until `seconds` have passed.
    static void Advance(double seconds);
    /// For the network and worker threads: runs the event loop, and frames in which no time passes.
    [[nodiscard]] static bool WaitUntil(const std::function<bool()>& condition);

    template<class T>
    static T Await(const Engine::Async<T>& operation)
    {
        if (!WaitUntil([&] { return operation.IsDone(); }))
            throw std::runtime_error("the operation did not end");
        return operation.Result();
    }

    /// A component on a new active node. `wire` sets it up before it wakes.
    template<class T>
    T* Spawn(const std::function<void(T&)>& wire = {})
    {
        auto* component = new T;
        if (wire)
            wire(*component);
        Engine::Node::Root()->CreateChild("Spawned")->Attach(component);
        return component;
    }

    /// Creates and activates a QML scene, whose root is a `Panel`, without a window.
    Engine::Panel* LoadQml(const QString& source);
    QQmlEngine* QmlEngine();

    LogCapture log;
    /// The root of the data paths and the preferences: empty at the start of each test.
    QTemporaryDir dataFolder;

private:
    std::unique_ptr<QQmlEngine> engine;
};

} // namespace Testing
