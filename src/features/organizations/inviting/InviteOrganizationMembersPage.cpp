/*
 * Gathers addresses in a list and sends an invitation for each, waiting for one answer before the
 * next request. An address enters the list only if the input is valid and the list does not hold
 * it yet. Failures are collected rather than ending the run, and one closing message covers them
 * all. The page then moves to the organization scene, whatever the outcome.
 */
#include "features/organizations/inviting/InviteOrganizationMembersPage.h"

#include "backend/requests/OrganizationRequests.h"
#include "session/OrganizationSessionManager.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"
#include "toolkit/input/ValidationFeedback.h"

namespace Tillora {
namespace {

Async<bool> Invite(QString address)
{
    const auto result = co_await OrganizationRequests().InviteUser({.Email = address, .FirstName = "", .LastName = ""});
    // Two things can go wrong: the request itself, or the backend's verdict inside a successful
    // answer. The order matters, as the response data is read only after the first check has
    // passed.
    if (!result.IsSuccess || !result.ResponseData->IsSuccess) {
        Log::Error("Failed to send invitation to {0}: {1}", address,
                   result.IsSuccess ? "The backend did not carry out the request" : result.ErrorMessage);
        co_return false;
    }
    Log::Info("Invitation sent to {0}", address);
    co_return true;
}

/// The side menu and the header are told first: the organization may be a new one.
Async<> LeaveForOrganizationScene()
{
    RefreshOverlayScene();
    co_await SwitchTo(SceneName::OrganizationScene);
}

} // namespace

void InviteOrganizationMembersPage::OnEnable()
{
    rotationIcon->ResetState(!IsInvitedMembersPanelOpen);
    ClearEmailContainer();
}

void InviteOrganizationMembersPage::AddEmailToContainer()
{
    if (!selectedEmailText->GetComponent<InputFieldValidator>()->IsValid())
        return Log::Info("Email is not valid, cannot add to container.");
    const QString address = selectedEmailText->Text();
    // The comparison is exact, so two spellings that differ only in upper and lower case count as
    // two addresses.
    if (selectedEmailsList.contains(address))
        return NotifyNegative("Email Already Added", "This email has already been added to the list.");

    Set(selectedEmailsList, selectedEmailsList + QStringList{address});
    selectedEmailText->GetComponent<ValidationFeedback>()->Reset();
    selectedEmailText->SetText({});
}

void InviteOrganizationMembersPage::ToggleInviteMembersPanel()
{
    Set(IsInvitedMembersPanelOpen, !IsInvitedMembersPanelOpen);
    rotationIcon->Animate(IsInvitedMembersPanelOpen);
}

// The list is taken by value, so changes to the page's list during the awaits do not disturb the
// loop.
Async<> InviteOrganizationMembersPage::SendInvitations(QStringList addresses)
{
    const auto turn = sending.Take();
    if (!turn)
        co_return;
    ShowLoading();
    QStringList failed;
    for (const QString& address : std::as_const(addresses)) {
        if (!co_await Invite(address))
            failed.append(address);
        // Checked after every answer: once the page has gone, the remaining addresses are not
        // sent.
        if (IsDestroyed())
            co_return; // logged out
    }
    HideLoading();

    // With three addresses of which the second fails, the third is still tried, and the message
    // reads "Failed to invite 1 member(s): " followed by the second address.
    if (failed.isEmpty())
        NotifyPositive("Invitation Sent", "All members have been successfully invited.");
    else
        NotifyNegative("Invitation Failed",
                       Format("Failed to invite {0} member(s): {1}", failed.size(), failed.join(", ")));
    // The turn lasts until the page has gone, so that no tap sends the list again meanwhile.
    co_await LeaveForOrganizationScene();
}

void InviteOrganizationMembersPage::SwitchToOrganizationScene() const
{
    LeaveForOrganizationScene();
}

} // namespace Tillora
