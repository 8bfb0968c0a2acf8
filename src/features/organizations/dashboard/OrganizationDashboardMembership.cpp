/*
 * Handles the member list of the organization dashboard and the ways an organization can be left
 * behind: removing a member, deleting the organization and leaving it. Each action asks for
 * confirmation, sends one request and, once that is accepted, reports the success before going on.
 * A removal edits the shared member list and rebuilds the page, while deleting and leaving both
 * end in the move to the next organization. Since the page may be destroyed during a request, that
 * is checked before the page is used again.
 */
#include "backend/RequestFailure.h"
#include "backend/requests/OrganizationRequests.h"
#include "core/DataManager.h"
#include "features/organizations/dashboard/OrganizationDashboard.h"
#include "session/OrganizationSessionManager.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void OrganizationDashboard::InitializeMemberData()
{
    auto& data = Data();
    auto& members = data.OrganizationRelatedData.Members;
    // Owners come first, and both groups keep their relative order: B, owner A, C becomes A, B, C.
    // The shared list itself is reordered, not a copy.
    std::stable_partition(members.begin(), members.end(),
                          [&](const Member& member) { return data.IsMemberOwnerOfOrganization(member); });
    memberListViewManager->Initialize(members, std::nullopt, data.IsUserOwnerOfOrganization());
}

Async<> OrganizationDashboard::HandleMemberSelected(std::optional<Member> member)
{
    if (!member)
        co_return;
    // A row that stayed selected would ignore the next tap.
    memberListViewManager->SelectItem(std::nullopt, false);
    // An owner cannot be removed from here; choosing one offers to delete the whole organization
    // instead.
    if (Data().IsMemberOwnerOfOrganization(*member))
        co_return co_await ConfirmDelete(
            "Member is owner of the organization, do you want to delete this organization?");

    const QString question =
        Format("Do you want to remove \n{0} {1} from the organization?", member->FirstName, member->LastName);
    // "No" leaves the list open, for another choice.
    if (!co_await Confirm("Remove Member", question))
        co_return;
    // Not awaited, so the popup starts to hide while the request still runs.
    RemoveMemberFromOrganization(*member);
    popupController->StartHidePopup();
}

// The member is taken by value because the caller finishes, and its own copy dies, before the
// answer arrives.
Async<> OrganizationDashboard::RemoveMemberFromOrganization(Member member)
{
    ShowLoading();
    const auto result = co_await OrganizationRequests().RemoveUserFromOrganization(member.Id);
    // "Not a member": another phone has removed him first, and the removal has happened all the same.
    if (!IsGone(result)
        && !Accepted(result, &RemoveMemberFromOrganizationResponseData::MemberRemoved,
                     {.text = "Failed to Remove member from organization"}))
        co_return;
    NotifyPositive("Member Removed", "Member was removed successfully from organization");
    // The list belongs to the shared data and not to the page, so it is updated even if the page
    // has gone meanwhile.
    std::erase_if(Data().OrganizationRelatedData.Members, [&](const Member& each) { return each.Id == member.Id; });
    if (!IsDestroyed())
        InitializeOrganizationPage();
}

Async<> OrganizationDashboard::ConfirmDelete(QString question)
{
    if (!co_await Confirm("Delete Organization", question))
        co_return;
    popupController->StartHidePopup();
    ShowLoading();
    const auto result = co_await OrganizationRequests().DeleteOrganization(CurrentOrganizationId());
    if (!Accepted(result, &DeleteOrganizationResponseData::OrganizationDeleted,
                  {.text = "Failed to delete organization"}))
        co_return;
    NotifyPositive("Organization Deleted", "Organization was deleted successfully");
    co_await MoveToNextOrganization();
}

Async<> OrganizationDashboard::ConfirmLeave()
{
    if (!co_await Confirm("Leave Organization", "Do you want to leave this organization?"))
        co_return;
    ShowLoading();
    const auto result = co_await OrganizationRequests().LeaveOrganization();
    if (!Accepted(result, &LeaveOrganizationResponseData::LeftOrganization, {.text = "Failed to leave organization"}))
        co_return;
    NotifyPositive("Organization Left", "Organization was left successfully");
    co_await MoveToNextOrganization();
}

Async<> OrganizationDashboard::MoveToNextOrganization()
{
    if (IsDestroyed())
        co_return; // logged out
    co_await OrganizationSession().GoOnAfterLeaving();
}

} // namespace Tillora
