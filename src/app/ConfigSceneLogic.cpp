/*
 * Start-up has two stages: OnStart does what needs no waiting, and PlayLogo goes on over later
 * frames and asks for the next scenes through the event bus.
 */
#include "app/ConfigSceneLogic.h"

#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "core/settings/SettingsManager.h"

namespace Tillora {

void ConfigSceneLogic::OnStart()
{
    LogoAnimationPanel->SetActive(true);
    Bus().SceneHandlerEvents.CloseConfigBackground.Add(this, &ConfigSceneLogic::HideBackground);
    Bus().SceneHandlerEvents.OpenConfigBackground.Add(this, &ConfigSceneLogic::ShowBackground);
    AppGlobals::Instance->Settings->InitializeSettings();
    Data().IsWorkerViewMode = isWorkerViewMode;

    // An empty entry is logged and passed over, so a gap in the list does not stop the start-up.
    for (auto* leaf : std::as_const(leafAnimatorList)) {
        if (leaf)
            leaf->setState("StartGrow");
        else
            Log::Error("Leaf Animator is not assigned in the list!");
    }
    StartRoutine(PlayLogo());
}

Routine ConfigSceneLogic::PlayLogo()
{
    co_await Engine::Sequence().Join(alphaAnimator->Animate(true)).Join(scaleAnimator->Animate(true)).Finished();
    Log::Info("Logo animation completed!");
    // The notification scene is requested before firstScene, and the logo is hidden only after
    // both requests.
    Bus().SceneHandlerEvents.OpenSceneRequest.Raise(SceneName::LoadingNotificationScene);
    Bus().SceneHandlerEvents.OpenSceneRequest.Raise(firstScene);
    LogoAnimationPanel->SetActive(false);
}

} // namespace Tillora
