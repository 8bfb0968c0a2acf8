#include "session/SceneHandler.h"

#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "engine/runtime/SceneLoader.h"
#include "toolkit/Feedback.h"
#include "toolkit/popups/PopupGlobalManager.h"

namespace Tillora {
namespace {

using enum SceneName;
using Events = SceneHandlerEvents;

struct OwnEvents {
    Event<> Events::* loaded;
    Event<> Events::* unloaded;
};

const std::map<SceneName, OwnEvents> SceneEvents{
    {ConfigScene, {&Events::OnConfigSceneLoadComplete, &Events::OnConfigSceneUnLoadComplete}},
    {ARScene, {&Events::OnARSceneLoadComplete, &Events::OnARSceneUnLoadComplete}},
    {TestScene, {&Events::OnTestSceneLoadComplete, &Events::OnTestSceneUnLoadComplete}},
    {LoginScene, {&Events::OnLoginSceneLoadComplete, &Events::OnLoginSceneUnLoadComplete}},
    {TaskScene, {&Events::OnTaskSceneLoadComplete, &Events::OnTaskSceneUnLoadComplete}},
    {LoadingNotificationScene,
     {&Events::OnLoadingNotificationSceneLoadComplete, &Events::OnLoadingNotificationSceneUnLoadComplete}},
    {OrganizationScene, {&Events::OnOrganizationSceneLoadComplete, &Events::OnOrganizationSceneUnLoadComplete}},
    {CreateJoinOrganizationScene,
     {&Events::OnCreateOrganizationSceneLoadComplete, &Events::OnCreateOrganizationSceneUnLoadComplete}},
    {AIChatScene, {&Events::OnAIChatSceneLoadComplete, &Events::OnAIChatSceneUnLoadComplete}},
    {OverlayScene, {&Events::OnOverlaySceneLoadComplete, &Events::OnOverlaySceneUnLoadComplete}},
};

void Announce(SceneName scene, bool loaded)
{
    auto& events = Bus().SceneHandlerEvents;
    if (loaded && scene == OrganizationScene)
        events.CloseConfigBackground.Raise();
    if (const auto own = SceneEvents.find(scene); own != SceneEvents.end())
        (events.*(loaded ? own->second.loaded : own->second.unloaded)).Raise();
    (loaded ? events.OnSceneLoadComplete : events.OnSceneUnLoadComplete).Raise(scene);
}

bool IsReadyOnceLoaded(SceneName scene)
{
    return scene == ARScene || scene == OrganizationScene || scene == CreateJoinOrganizationScene
        || scene == AIChatScene || scene == OverlayScene;
}

} // namespace

void SceneHandler::OnEnable()
{
    Listen(Bus().SceneHandlerEvents.OpenSceneRequest, &SceneHandler::LoadScene);
    Listen(Bus().SceneHandlerEvents.UnloadSceneRequest, &SceneHandler::UnloadScene);
}

bool SceneHandler::IsSceneLoaded(SceneName scene) const
{
    return Engine::SceneLoader::Instance->IsLoaded(Engine::EnumName(scene));
}

Async<> SceneHandler::LoadScene(SceneName scene)
{
    co_await Request(scene, true);
}

Async<> SceneHandler::UnloadScene(SceneName scene)
{
    co_await Request(scene, false);
}

Async<> SceneHandler::Request(SceneName scene, bool load)
{
    const auto last = latest.find(scene);
    const bool busy = last != latest.end() && !last->second.done.IsDone();
    if (!busy && IsSceneLoaded(scene) == load)
        co_return;
    if (!busy || last->second.loads != load)
        latest.insert_or_assign(scene, Operation{load, CarryOut(scene, load)});
    co_await Async<>(latest.at(scene).done);
}

Async<> SceneHandler::CarryOut(SceneName scene, bool load)
{
    const auto& loader = Engine::SceneLoader::Instance;
    const QString name = Engine::EnumName(scene);
    co_await (load ? loader->Load(name) : loader->Unload(name));
    Announce(scene, load);
}

Async<> SceneHandler::SwitchScene(SceneName sceneToUnload, SceneName sceneToLoad)
{
    Log::Info("Switching from {0} to {1}", Engine::EnumName(sceneToUnload), Engine::EnumName(sceneToLoad));
    ShowLoading();
    try {
        co_await UnloadScene(sceneToUnload);
        co_await LoadScene(sceneToLoad);
    } catch (const std::exception& error) {
        HideLoading();
        Log::Error("The switch to {0} failed: {1}", Engine::EnumName(sceneToLoad), error.what());
        throw;
    }

    Data().CurrentScene = sceneToLoad;
    if (PopupGlobalManager::Instance)
        PopupGlobalManager::Instance->HidePopupOverlay();
    if (IsReadyOnceLoaded(sceneToLoad))
        HideLoading();
}

Async<> SceneHandler::UnloadAllScenes()
{
    for (int scene = static_cast<int>(ConfigScene) + 1; scene <= static_cast<int>(ModelViewScene); ++scene)
        co_await UnloadScene(static_cast<SceneName>(scene));
    co_await Engine::SceneLoader::Instance->UnloadUnusedAssets();
}

Async<> SwitchTo(SceneName scene)
{
    return AppGlobals::Instance->SceneHandler->SwitchScene(Data().CurrentScene, scene);
}

} // namespace Tillora
