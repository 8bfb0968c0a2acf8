/*
 * Feeds the header from the current organization, and shows or hides the menu button and the
 * bottom navigation together. Events on the bus drive it, and each redraw goes through Initialize,
 * which also copes with a missing organization.
 */
#include "features/shell/header/OverlaySceneLogic.h"

#include "core/DataManager.h"
#include "core/EventBus.h"

namespace Tillora {

void OverlaySceneLogic::OnEnable()
{
    Listen(Bus().SceneHandlerEvents.RefreshScene, &OverlaySceneLogic::CheckRefreshScene);
    Listen(Bus().OverlayEvents.RefreshOverlayIcon, &OverlaySceneLogic::RefreshIcon);
    Listen(Bus().OverlayEvents.SetOverlayVisibility, &OverlaySceneLogic::OnSetOverlayVisibility);
    // The viewer can also be left through the settings, past its own back button.
    Listen(Bus().SceneHandlerEvents.OnSceneUnLoadComplete, [this](SceneName scene) {
        if (scene == SceneName::ModelViewScene)
            OnSetOverlayVisibility(true);
    });
}

void OverlaySceneLogic::Initialize(const std::shared_ptr<OrganizationData>& organization)
{
    // A record with an empty Id counts as no organization.
    if (organization && !organization->Id.isEmpty())
        return Display(*organization);

    Log::Warning("OrganizationData is null.");
    // Display takes a reference that it may write to, hence the named object. Showing it replaces
    // what the last organization left in the header.
    OrganizationData none;
    Display(none);
}

void OverlaySceneLogic::RefreshIcon()
{
    Initialize(Data().currentOrganization);
}

void OverlaySceneLogic::CheckRefreshScene(SceneName scene)
{
    if (scene != SceneName::OverlayScene)
        return;
    RefreshIcon();
    Log::Info("Refreshing Overlay Scene, current organization: {0}", organizationNameText);
}

void OverlaySceneLogic::OnSetOverlayVisibility(bool visible)
{
    ToggleHamburgerMenuVisibility(visible);
    ToggleBottomNavigationBoxVisibility(visible);
}

} // namespace Tillora
