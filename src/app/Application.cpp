/*
 * Builds and takes down one run of the app. The constructor loads the main window, gives its stage
 * to the scene loader and starts the first scene without waiting for it; the destructor releases
 * the parts in a fixed order.
 */
#include "app/Application.h"

#include "app/ConfigSceneLogic.h"
#include "engine/runtime/Memory.h"
#include "engine/runtime/SceneLoader.h"
#include "identity/web/WebEngine.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace Tillora {

void Application::Prepare()
{
    Engine::ReturnLargeBlocksWhenFreed();
    QGuiApplication::setApplicationName("tillora");
    QGuiApplication::setApplicationDisplayName("Tillora");
    WebEngine::Prepare();
}

Application::Application(const Options& options)
    : engine(std::make_unique<QQmlApplicationEngine>())
{
    // Set before any scene loads, as ConfigSceneLogic reads it when its logo is done.
    ConfigSceneLogic::firstScene = options.developerPages ? SceneName::TestScene : SceneName::LoginScene;
    Clock::RunInRealTime();

    const QUrl folder("qrc:/qt/qml/Tillora/App/");
    engine->addImportPath("qrc:/qt/qml");
    engine->load(folder.resolved(QUrl("MainWindow.qml")));
    // Null both when the QML gave no root object and when the root is no window, so one check
    // covers both.
    window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
    if (!window)
        throw std::runtime_error("the window cannot be created");

    scenes =
        std::make_unique<Engine::SceneLoader>(engine.get(), window->property("stage").value<QQuickItem*>(), folder);
    LoadStartUpScene();
}

Async<> Application::LoadStartUpScene()
{
    // Nobody awaits this coroutine, so its errors have to be handled here.
    try {
        co_await scenes->Load(Engine::EnumName(SceneName::ConfigScene));
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

Application::~Application()
{
    Engine::Shutdown();
    scenes.reset();
    // Carries out pending deleteLater() calls while the QML engine still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine.reset();
    Clock::Reset();
}

} // namespace Tillora
