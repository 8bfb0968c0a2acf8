#pragma once

#include "engine/runtime/Async.h"

#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

namespace Engine {
class SceneLoader;
}

namespace Tillora {

/// One run of the app: its window, its clock and its scenes. The configuration is loaded before.
class Application {
public:
    struct Options {
        bool developerPages = false;
    };

    /// Must be called before Qt's application object exists.
    static void Prepare();

    /// @throws std::runtime_error when the window cannot be created
    explicit Application(const Options& options);
    ~Application();

    QQuickWindow* Window() const { return window; }

private:
    Engine::Async<> LoadStartUpScene();

    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    std::unique_ptr<Engine::SceneLoader> scenes;
};

} // namespace Tillora
