/*
 * Runs the scene handler on small QML files written to the test's data folder, and checks which
 * scenes load and unload, and in what order. The fixture subscribes to the handler's events and
 * notes each as a word in `heard`; `Heard` returns the words so far and empties the list, so each
 * call covers only what happened since the last.
 */
#include "session/SceneHandler.h"

#include "engine/runtime/SceneLoader.h"
#include "support/CoreTest.h"
#include "toolkit/feedback/LoadingManager.h"

namespace Tillora {

using enum SceneName;

class Scenes : public Testing::CoreTest {
protected:
    Scenes()
    {
        for (const auto scene : {ConfigScene, OrganizationScene, TaskScene})
            Write(scene, "");
        Write(LoadingNotificationScene, "LoadingOverlay {}");
        // A type that does not exist makes this scene fail to load.
        Write(ARScene, "NoSuchType {}");

        globals->SceneHandler = handler;
        auto& events = Bus().SceneHandlerEvents;
        events.CloseConfigBackground.Add(handler, [this] { heard << "background"; });
        events.OnOrganizationSceneLoadComplete.Add(handler, [this] { heard << "own"; });
        events.OnSceneLoadComplete.Add(handler, [this](SceneName scene) { heard << "+" + Engine::EnumName(scene); });
        events.OnSceneUnLoadComplete.Add(handler, [this](SceneName scene) { heard << "-" + Engine::EnumName(scene); });
        Await(handler->LoadScene(ConfigScene));
        Await(handler->LoadScene(LoadingNotificationScene));
        // Drops the events of the two loads above. Tests start with the configuration and overlay
        // scenes loaded.
        heard.clear();
    }

    void Write(SceneName scene, const QByteArray& content)
    {
        QFile file(dataFolder.filePath(Engine::EnumName(scene) + ".qml"));
        file.open(QFile::WriteOnly);
        file.write("import Tillora.Runtime\nimport Tillora.Toolkit\nPanel {" + content + "}");
    }

    QString Heard() { return std::exchange(heard, {}).join(' '); }

    // Declared before the loader, which keeps to its address, and so destroyed after it.
    QQuickItem stage;
    Engine::SceneLoader loader{QmlEngine(), &stage, QUrl::fromLocalFile(dataFolder.path() + "/")};
    SceneHandler* handler = Spawn<SceneHandler>();
    QStringList heard;
};

TEST_F(Scenes, ASecondLoadAwaitsTheFirst)
{
    // The request and the awaited call ask for the same scene, yet it must be loaded and announced
    // once.
    Bus().SceneHandlerEvents.OpenSceneRequest.Raise(OrganizationScene);
    Await(handler->LoadScene(OrganizationScene));
    EXPECT_TRUE(handler->LoadScene(OrganizationScene).IsDone());
    // Gives a stray second load the time to show itself.
    Frames(5);
    EXPECT_EQ(Heard(), "background own +OrganizationScene");
}

TEST_F(Scenes, ASwitchLeavesTheOverlayToScenesThatHideItThemselves)
{
    Await(SwitchTo(TaskScene));
    EXPECT_TRUE(LoadingManager::Instance->IsShown());
    // Switching to the scene that is already open unloads it and loads it anew.
    Await(SwitchTo(TaskScene));
    EXPECT_EQ(Heard(), "+TaskScene -TaskScene +TaskScene");

    Await(SwitchTo(OrganizationScene));
    EXPECT_FALSE(LoadingManager::Instance->IsShown());
    heard.clear();
    Await(handler->UnloadAllScenes());
    EXPECT_EQ(Heard(), "-LoadingNotificationScene -OrganizationScene");
}

TEST_F(Scenes, AFailedSwitchHidesTheOverlayAndIsPassedOn)
{
    EXPECT_THROW(Await(SwitchTo(ARScene)), std::runtime_error);
    EXPECT_FALSE(LoadingManager::Instance->IsShown());
    EXPECT_TRUE(log.Contains("NoSuchType"));
    EXPECT_EQ(Data().CurrentScene, OrganizationScene);
}

} // namespace Tillora
