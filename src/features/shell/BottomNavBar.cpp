/*
 * Keeps the bottom bar in step with the app and starts scene switches from it. Opening a scene
 * leaves the selection alone; it moves when the bus reports a load as complete. Worker mode and
 * the presence of an organization are read from shared state when their events arrive.
 */
#include "features/shell/BottomNavBar.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "engine/tween/Tween.h"
#include "session/OrganizationSessionManager.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

BottomNavBar::Destination DestinationOf(SceneName scene)
{
    switch (scene) {
    case SceneName::OrganizationScene:
        return BottomNavBar::Organization;
    case SceneName::TaskScene:
        return BottomNavBar::Tasks;
    case SceneName::ARScene:
        return BottomNavBar::AR;
    case SceneName::AIChatScene:
        return BottomNavBar::AIChat;
    default:
        return BottomNavBar::None;
    }
}

} // namespace

void BottomNavBar::OnStart()
{
    UpdateSelectedButtonColors(SceneName::OrganizationScene);
    Bus().SceneHandlerEvents.OnSceneLoadComplete.Add(this, &BottomNavBar::UpdateSelectedButtonColors);
    Bus().SceneHandlerEvents.RefreshScene.Add(this, &BottomNavBar::CheckForOrganization);
    Bus().OverlayEvents.OnWorkerViewModeChanged.Add(this, &BottomNavBar::RefreshWorkerViewModeUI);
    // Both states are read now, without waiting for a first event.
    RefreshWorkerViewModeUI();
    CheckForOrganization();
}

void BottomNavBar::Open(SceneName scene) const
{
    // A tap on the current scene would otherwise kill the running tweens for nothing.
    if (Data().CurrentScene == scene || !hasOrganization)
        return;
    Engine::Tween::KillAll();
    SwitchTo(scene);
}

void BottomNavBar::OpenAIChatScene() const
{
    NotifyInfo("Feature in Progress", "This feature is coming soon.");
}

void BottomNavBar::UpdateSelectedButtonColors(SceneName scene)
{
    // The overlay is no destination: its load would map to None and clear the selection.
    if (scene == SceneName::OverlayScene)
        return;
    Log::Info("Updating selected button colors for scene: {0}", Engine::EnumName(scene));
    Set(selected, DestinationOf(scene));
}

void BottomNavBar::RefreshWorkerViewModeUI()
{
    Set(tasksButton, !Data().IsWorkerViewMode);
}

void BottomNavBar::CheckForOrganization()
{
    Set(hasOrganization, !CurrentOrganizationId().isEmpty());
}

} // namespace Tillora
