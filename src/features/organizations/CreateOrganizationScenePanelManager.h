/*
 * Switches between creating an organization and inviting members to it. Both public methods go
 * through ShowInvitePage, which keeps exactly one page active.
 */
#pragma once

#include "features/organizations/forms/CreateOrganizationPage.h"
#include "features/organizations/inviting/InviteOrganizationMembersPage.h"

namespace Tillora {

/// Shows either the page that creates an organization or the one that invites its members.
class CreateOrganizationScenePanelManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::CreateOrganizationPage* createOrganizationPage MEMBER createOrganizationPage)
    Q_PROPERTY(Tillora::InviteOrganizationMembersPage* inviteOrganizationMembersPage MEMBER inviteOrganizationMembersPage)

public:
    void OpenInviteOrganizationMembersPage() const { ShowInvitePage(true); }
    void CloseInviteOrganizationMembersPage() const { ShowInvitePage(false); }

    Ref<CreateOrganizationPage> createOrganizationPage;
    Ref<InviteOrganizationMembersPage> inviteOrganizationMembersPage;

protected:
    // Waking sets a known state, with the creation page shown, whatever the two pages were set to
    // before.
    void OnWake() override { CloseInviteOrganizationMembersPage(); }
    void OnEnable() override;

private:
    // Uses both page references unchecked, so they must be set before the component wakes.
    void ShowInvitePage(bool shown) const;
};

} // namespace Tillora
