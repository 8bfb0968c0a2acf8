#include "app/Application.h"

#include "app/ConfigSceneLogic.h"
#include "engine/runtime/SceneLoader.h"
#include "identity/web/WebEngine.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Tillora {
namespace {

/// Large blocks (decoded pictures and models, the software renderer's textures and targets) come and go with every
/// scene. glibc raises its threshold for mapping a block of its own each time such a block is freed, and then serves
/// the next ones from its arenas, where they fragment and stay resident: the process would keep the high-water mark
/// of the scenes it has shown, and grow. A fixed threshold hands each one back when it is freed.
void ReturnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace

void Application::Prepare()
{
    ReturnLargeBlocksWhenFreed();
    QGuiApplication::setApplicationName("tillora");
    QGuiApplication::setApplicationDisplayName("Tillora");
    WebEngine::Prepare();
}

Application::Application(const Options& options)
    : engine(std::make_unique<QQmlApplicationEngine>())
{
    ConfigSceneLogic::firstScene = options.developerPages ? SceneName::TestScene : SceneName::LoginScene;
    Clock::RunInRealTime();

    const QUrl folder("qrc:/qt/qml/Tillora/App/");
    engine->addImportPath("qrc:/qt/qml");
    engine->load(folder.resolved(QUrl("MainWindow.qml")));
    window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
    if (!window)
        throw std::runtime_error("the window cannot be created");

    scenes =
        std::make_unique<Engine::SceneLoader>(engine.get(), window->property("stage").value<QQuickItem*>(), folder);
    LoadStartUpScene();
}

Async<> Application::LoadStartUpScene()
{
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine.reset();
    Clock::Reset();
}

} // namespace Tillora
