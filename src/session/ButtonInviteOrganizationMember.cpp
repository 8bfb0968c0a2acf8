/*
 * Switches the scene first and raises the panel's event only after that await; Perform itself does
 * not wait for either.
 */
#include "session/ButtonInviteOrganizationMember.h"

#include "core/EventBus.h"
#include "session/SceneHandler.h"

namespace Tillora {
namespace {

Async<> OpenInvitePage()
{
    co_await SwitchTo(SceneName::CreateJoinOrganizationScene);
    Bus().SceneHandlerEvents.OpenInviteOrganizationMembersPanel.Raise();
}

} // namespace

void ButtonInviteOrganizationMember::Perform()
{
    OpenInvitePage();
}

} // namespace Tillora
