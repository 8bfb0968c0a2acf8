/*
 * Opens the invite page on a signal from the creation page or from the scene events. Both routes
 * end in ShowInvitePage, which sets the two pages to opposite states.
 */
#include "features/organizations/CreateOrganizationScenePanelManager.h"

#include "core/EventBus.h"

namespace Tillora {

void CreateOrganizationScenePanelManager::OnEnable()
{
    const auto open = &CreateOrganizationScenePanelManager::OpenInviteOrganizationMembersPage;
    Listen(createOrganizationPage->OpenInviteOrganizationMembersPanelAction, open);
    Listen(Bus().SceneHandlerEvents.OpenInviteOrganizationMembersPanel, open);
}

void CreateOrganizationScenePanelManager::ShowInvitePage(bool shown) const
{
    createOrganizationPage->SetNodeActive(!shown);
    inviteOrganizationMembersPage->SetNodeActive(shown);
}

} // namespace Tillora
