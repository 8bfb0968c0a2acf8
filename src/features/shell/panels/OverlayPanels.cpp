/*
 * Fills the profile and settings panels from shared app data, and opens them when the bus asks.
 * Each opening fills the panel anew, so it shows the data of that moment.
 */
#include "features/shell/panels/OverlayPanels.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/shell/OrganizationDisplay.h"
#include "session/OrganizationSessionManager.h"
#include "session/SceneHandler.h"

namespace Tillora {

void ProfilePanelLogic::SetupProfilePanel()
{
    const User& user = Data().UserData.User;
    Set(nameText, user.FirstName + " " + user.LastName);
    // Ada Lovelace gives AL.
    Set(initials, InitialOf(user.FirstName) + InitialOf(user.LastName));
    Set(usermname, "Username: " + user.Username);
    Set(email, "Email: " + user.Email);
}

void SettingsPanelLogic::SetupSettingsPanel()
{
    UpdateVisuals(Data().IsWorkerViewMode);
}

void SettingsPanelLogic::SetWorkerViewMode(bool isWorkerViewMode)
{
    // Stored before the event is raised, because the bottom bar's handler reads the flag from Data
    // and not from the event.
    Data().IsWorkerViewMode = isWorkerViewMode;
    UpdateVisuals(isWorkerViewMode);
    Bus().OverlayEvents.OnWorkerViewModeChanged.Raise(isWorkerViewMode);
    // Without an organization there is no scene switch, and the panel just closes.
    if (!CurrentOrganizationId().isEmpty())
        SwitchTo(SceneName::OrganizationScene);
    CloseSettingsPanel();
}

void OverlayPopupPanelsLogic::OnEnable()
{
    Listen(Bus().OverlayEvents.OpenProfilePanel, &OverlayPopupPanelsLogic::OpenProfilePanel);
    Listen(Bus().OverlayEvents.OpenSettingsPanel, &OverlayPopupPanelsLogic::OpenSettingsPanel);
}

void OverlayPopupPanelsLogic::OpenProfilePanel() const
{
    profilePanel->SetNodeActive(true);
    profilePanel->SetupProfilePanel();
}

void OverlayPopupPanelsLogic::OpenSettingsPanel() const
{
    settingsPanel->SetNodeActive(true);
    settingsPanel->SetupSettingsPanel();
}

} // namespace Tillora
