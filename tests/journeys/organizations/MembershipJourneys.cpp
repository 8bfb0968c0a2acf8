/*
 * Follows organizations and their members through creating, joining, inviting, editing, removing,
 * leaving and deleting, with the refusals and lost connections that can meet each. A scripted
 * answer or a fault is set just before the tap that should run into it and is used up by one
 * request, so repeating the tap usually shows the recovery. The order of these lines therefore
 * matters. Many tests end by checking which organization the session is in, as a failed step must
 * not move it.
 */
#include "journeys/organizations/OrganizationJourney.h"

namespace Tillora {

using Membership = OrganizationJourney;

TEST_F(Membership, NewcomerCreatesAnOrganizationWithAnIconAndInvitesSomeone)
{
    StartSignedIn("newcomer");
    Tap("Create organization");
    SeeToast("Error on organization Creation");
    See("Must be at least 2 characters");

    Fill("Organization name", "Sunrise Acres");
    Fill("Domain", "sunrise.example");
    Tap("Public organization");
    PickIcon();
    Tap("Choose an icon"); // cancelled, which keeps the first
    Tap("Create organization");
    SeeToast("Organization Created");

    AddAddress("worker@tillora.example");
    Tap("Send invitations");
    SeeToast("Invitation Sent");
    See("No projects found.");

    const OrganizationData created = *Data().currentOrganization;
    EXPECT_EQ(created.Name, "Sunrise Acres");
    EXPECT_EQ(created.Domains, QStringList{"sunrise.example"});
    EXPECT_TRUE(created.IsPublic);
    EXPECT_FALSE(created.Icon.isEmpty());
    const auto invitation = WaitForRequest("InviteUser");
    EXPECT_EQ(invitation.Variable("input.email"), "worker@tillora.example");
    // The invitation has to be sent on behalf of the organization just created, so the session
    // must have entered it by then.
    EXPECT_EQ(invitation.Header("organization"), created.Id);
    EXPECT_TRUE(See("Tasks")->isEnabled());
    ExpectSessionIn(created.Id);
}

TEST_F(Membership, AFailedCreateKeepsTheFormAndTheSession)
{
    StartAtDashboard();
    TapInMenu("Add organization");
    Fill("Organization name", "Sunrise Acres");
    Fill("Domain", "sunrise.example");

    // Here the creation itself gives nothing back. In the second attempt below it succeeds, and it
    // is loading the new organization that fails, hence the other message.
    Answer("CreateOrganization", R"("createdOrganization":null)");
    Tap("Create organization");
    EXPECT_EQ(SeeToast("Request Error"), "Organization Creation Failed");

    sandbox.AddFault({.operation = "OrganizationRelatedData", .status = 500});
    Tap("Create organization");
    EXPECT_EQ(SeeToast("Request Error"), "Session Error");
    See("sunrise.example");
    // Two at the start and the one made by the second attempt: it is listed although the session
    // could not enter it.
    EXPECT_EQ(Data().organizations.size(), 3);
    ExpectSessionIn(GreenValley);
}

TEST_F(Membership, AnIconFileThatIsBrokenOrGoneIsReported)
{
    StartSignedIn("newcomer");
    Fill("Organization name", "Sunrise Acres");
    Fill("Domain", "sunrise.example");
    QFile broken(dataFolder.filePath("broken.png"));
    // Opening for writing creates an empty file, which is no picture.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    dialogs.picks = {broken.fileName()};
    Tap("Choose an icon");
    EXPECT_EQ(SeeToast("Request Error"), "Image Upload Error");

    // The form still refers to the picked file, so with the file gone the creation has to fail and
    // keep what was typed.
    broken.remove();
    Tap("Create organization");
    EXPECT_EQ(SeeToast("Request Error"), "Organization Creation Failed");
    WaitUntilLoaded();
    See("Sunrise Acres");
}

TEST_F(Membership, ARefusedTokenRefreshAfterJoiningEndsTheSession)
{
    StartSignedIn("newcomer");
    Tap("Join an organization");
    See("Riverside Growers");
    // Joining goes through, but the token refresh after it is refused. The session has to end
    // before any data of the new organization is requested or its id is remembered.
    sandbox.AddFault({.operation = "refresh_token", .status = 400});
    Tap("Join Riverside Growers");
    SeeLoginPage();
    EXPECT_TRUE(sandbox.Requests("OrganizationRelatedData").empty());
    EXPECT_TRUE(Engine::Preferences::GetString(LastOrganizationIdKey).isEmpty());
}

TEST_F(Membership, InvitationsGoOutInOrderAndTheRefusedOnesAreNamed)
{
    StartAtDashboard();
    Tap("Team members");
    Tap("Invite member");
    See("Skip");
    EXPECT_FALSE(Sees("Send invitations"));

    Fill("E-mail address", "no-address");
    See("Email format is invalid");
    for (const auto* address : {"a@farm.example", "b@farm.example", "c@farm.example"})
        AddAddress(address);
    EXPECT_FALSE(Sees("Must be at least*"));
    // Folds the list away and removes nobody: the failure message further down still names b as
    // one of those invited.
    Tap("To be invited");
    SeeNo("b@farm.example");
    // An address already in the list is refused even while the list is folded.
    AddAddress("a@farm.example");
    SeeToast("Email Already Added");

    // The first two invitations fail in different ways, one by a negative result and one by an
    // error. Both must be named in one message, and the third must still be sent.
    Answer("InviteUser", R"("isSuccess":false)");
    sandbox.AddFault({.operation = "InviteUser", .error = "No"});
    Tap("Send invitations");
    EXPECT_EQ(SeeToast("Invitation Failed"), "Failed to invite 2 member(s): a@farm.example, b@farm.example");
    EXPECT_EQ(WaitForRequest("InviteUser", 3).Variable("input.email"), "c@farm.example");
    See("Tomato Greenhouse");
}

TEST_F(Membership, JoiningListsOnlyNewOrganizationsAndEntersTheOneJoined)
{
    StartAtDashboard();
    TapInMenu("Add organization");
    Tap("Join an organization");
    See("Owner: Jonas Müller");
    // Already a member there, so it must not be offered.
    EXPECT_FALSE(Sees("Join Hillside Orchard"));

    Answer("JoinPublicOrganization", R"("JoinedOrganization":false)");
    Tap("Join Riverside Growers");
    EXPECT_EQ(SeeToast("Join Failed"), "An unknown error occurred while trying to join.");
    Tap("Join Riverside Growers");
    See("Herb Tunnel");
    ExpectSessionIn(Riverside);

    TapInMenu("Add organization");
    // The only organization offered is the one just joined, so nothing is left after filtering.
    // That gets another message than the failed request further down, which leaves the list empty
    // too.
    Answer("GetPublicOrganizations", R"("organizations":[{"id":")" + Riverside + R"(","name":"Riverside Growers"}])");
    Tap("Join an organization");
    See("You are already a member of all available organizations.");
    Tap("Back");
    sandbox.AddFault({.operation = "GetPublicOrganizations", .error = "Not today"});
    Tap("Join an organization");
    See("No available public organizations found.");
}

TEST_F(Membership, OwnerEditsTheOrganization)
{
    StartAtDashboard();
    Tap("Edit organization");
    // One character, below the minimum of two.
    Fill("Organization name", "G");
    Tap("Save changes");
    SeeToast("Validation Error");

    Fill("Organization name", "Golden Valley");
    Answer("UpdateOrganization", R"("organizationUpdated":false)");
    Tap("Save changes");
    EXPECT_EQ(SeeToast("Request Error"), "Organization Update Failed");
    Tap("Back");
    // Stays on the form with the edits in place: the save below still sends the new name.
    Tap("No");

    // A copy, as the update changes the current organization and there would be nothing left to
    // compare with.
    const OrganizationData before = *Data().currentOrganization;
    PickIcon();
    Tap("Save changes");
    SeeToast("Update Successful");
    See("Tomato Greenhouse");
    See("Golden Valley");
    EXPECT_FALSE(Sees("Green Valley Farm"));
    EXPECT_NE(Data().currentOrganization->Icon, before.Icon);
    // Guards against an update that wipes a field the user did not touch.
    EXPECT_EQ(Data().currentOrganization->Description, before.Description);
}

TEST_F(Membership, OwnerRemovesAMember)
{
    StartAtDashboard();
    Tap("Team members");
    // The second round shows that the notice can be dismissed and brought up again.
    for (int twice = 0; twice < 2; ++twice) {
        Tap("Olivia Hartley");
        See("Member is owner of the organization*");
        Tap("No");
    }
    Tap("Priya Nair");
    See("Remove Member");
    Tap("No"); // the sheet stays, for another choice
    Tap("Jonas Müller");
    Tap("Yes");
    SeeToast("Member Removed");
    EXPECT_EQ(WaitForRequest("RemoveUserFromOrganization").Variable("idOfUserToRemove"), sandbox.SeedId(1, 5));
    Tap("Team members");
    See("Priya Nair");
    EXPECT_FALSE(Sees("Jonas Müller"));
}

TEST_F(Membership, ARefusedLeaveDeleteOrRemovalIsTold)
{
    StartAtDashboard();
    // Leaving is tried in one organization and deleting in the other. Green Valley comes last on
    // purpose of the code below, which removes a member from its team.
    for (const auto& [organization, id, operation, button, told] :
         {std::tuple("Hillside Orchard", Hillside, "LeaveOrganization", "Leave organization",
                     "Failed to leave organization"),
          std::tuple("Green Valley Farm", GreenValley, "DeleteOrganization", "Delete organization",
                     "Failed to delete organization")}) {
        SwitchOrganization(organization);
        sandbox.AddFault({.operation = operation, .error = "No"});
        Tap(button);
        Tap("Yes");
        EXPECT_EQ(SeeToast("Request Error"), told) << operation;
        See(button);
        ExpectSessionIn(id);
    }

    sandbox.AddFault({.operation = "RemoveUserFromOrganization", .error = "No"});
    Tap("Team members");
    Tap("Jonas Müller");
    Tap("Yes");
    EXPECT_EQ(SeeToast("Request Error"), "Failed to Remove member from organization");
    Tap("Team members");
    See("Jonas Müller");
}

TEST_F(Membership, DeletingMovesToTheNextOrganizationAndLeavingTheLastToNone)
{
    StartAtDashboard();
    // The connection is lost instead of an error being answered; the user is told the same, and
    // the delete can be tried again.
    sandbox.AddFault({.operation = "DeleteOrganization", .drop = true});
    Tap("Delete organization");
    Tap("Yes");
    EXPECT_EQ(SeeToast("Request Error"), "Failed to delete organization");

    // This time the delete works and only the reload of the list is lost. The app must still move
    // on to the organization that remains.
    sandbox.AddFault({.operation = "Organizations", .drop = true});
    Tap("Delete organization");
    Tap("Yes");
    EXPECT_EQ(SeeToast("Request Error"), "Failed to load the organization");
    See("Cold Store");
    ExpectSessionIn(Hillside);

    Tap("Leave organization");
    Tap("Yes");
    See("New organization");
    // Without an organization its tab has nothing to show and is disabled.
    EXPECT_FALSE(See("Organization")->isEnabled());
    Tap("Menu");
    See("You are not in an organization yet.");
    ExpectSessionIn({});
}

TEST_F(Membership, AnIconIsFetchedSecurelyOrGivesWayToTheInitial)
{
    StartSignedIn("newcomer");
    PickIcon();
    // The same picture under a plain address: it still has to appear, so the app must not give up
    // on it because of the scheme.
    const QString plain = sandbox.Setting("demo.imageUrl").replace("https://", "http://");
    Answer("GetPublicOrganizations",
           QString(R"("organizations":[
        {"id":"1", "name":"plain", "icon":"%1"},
        {"id":"2", "name":"missing", "icon":"%1.gone"},
        {"id":"3", "name":"local", "icon":"%2"}])")
               .arg(plain, dataFolder.filePath("icon.png")));
    Tap("Join an organization");
    See("M");
    See("L");
    // The initial "P" proves nothing while pictures are loading. Once nothing is busy, its absence
    // means that the first icon did arrive.
    SeeNo("Busy");
    EXPECT_FALSE(Sees("P"));
}

} // namespace Tillora
