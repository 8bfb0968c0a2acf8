/*
 * Changes the backend through `sandbox.As` while the app is running, then lets the app act on what
 * it still believes. The tests check the toasts, the page and the app's store, and in places the
 * backend's own record. The change has to come after the app has loaded the old state and before
 * the tap that relies on it, or there is no conflict to test.
 */
#include "journeys/organizations/OrganizationJourney.h"

#include <boost/json.hpp>

namespace Tillora {
namespace {

const QString Olivia = Testing::Sandbox::SeedId(1, 1);
const QString Mateo = Testing::Sandbox::SeedId(1, 2);

} // namespace

/// The organization is run from two phones at once: what one of them does, the other learns from the backend.
class OtherPhone : public OrganizationJourney {
protected:
    /// The organization's record, as the backend keeps it.
    boost::json::object Stored(const QString& id) const
    {
        // Fetched anew on each call, so a test can call this again after a save; the record is
        // returned as a copy because `state` ends with the function.
        const Engine::Json::Value state = sandbox.State();
        for (const auto& organization : state.Tree().at("organizations").as_array()) {
            if (organization.at("id").as_string() == id.toStdString())
                return organization.as_object();
        }
        // An unknown id stops the test here rather than handing back an empty record.
        throw std::runtime_error("no such organization");
    }

    // `by` is the login that sends the request and `organization` the one it is sent for. The app
    // has no part in this and learns of it from a later answer.
    void RemoveMember(const QString& by, const QString& organization, const QString& user) const
    {
        sandbox.As(by, organization,
                   QString("mutation { removeUserFromOrganization(idOfUserToRemove: \"%1\") }").arg(user));
    }

    // Looks in the store as well as in the menu, and closes the menu so that the test can go on.
    // "Add organization" is awaited first, since no name would be seen in a menu that is not there
    // yet.
    void ExpectNotListed(const QString& name)
    {
        for (const auto& organization : Data().organizations)
            EXPECT_NE(organization->Name, name);
        Tap("Menu");
        See("Add organization");
        EXPECT_FALSE(Sees(name));
        Tap("Close menu");
    }
};

TEST_F(OtherPhone, ASwitchToAnOrganizationThatSheWasTakenOffTellsItOnce)
{
    StartAtDashboard();
    RemoveMember("priya", Hillside, Olivia);

    Tap("Menu");
    Tap("Hillside Orchard");
    EXPECT_EQ(SeeToast("Request Error"), "You are no longer a member of Hillside Orchard.");
    WaitUntilLoaded();
    // `SeeToast` has taken the toast it found, so an empty list means that the loss was not told a
    // second time.
    EXPECT_EQ(TakeToasts(), QStringList());
    SeeNo("Hillside Orchard");
    Screenshot("lost-organization-menu");
    Tap("Close menu");
    See("Tomato Greenhouse");
    Screenshot("lost-organization-page");
    ExpectSessionIn(GreenValley);
    ExpectNotListed("Hillside Orchard");
}

TEST_F(OtherPhone, AJoinOfAnOrganizationThatHasJustMadeHerAMemberEntersIt)
{
    StartSignedIn("newcomer");
    Tap("Join an organization");
    See("Join Hillside Orchard");
    // The page was loaded before this, so it still offers to join an organization that she now
    // belongs to.
    sandbox.As("priya", Hillside,
               R"(mutation { inviteUserToOrganization(input: {email: "newcomer@tillora.example"}) })");

    Tap("Join Hillside Orchard");
    See("Cold Store");
    EXPECT_EQ(TakeToasts(), QStringList{"Success"});
    ExpectSessionIn(Hillside);
    Tap("Menu");
    See("Hillside Orchard");
}

TEST_F(OtherPhone, RemovingAMemberWhomTheOtherPhoneRemovedFirstLeavesHimOff)
{
    StartAtDashboard();
    Tap("Team members");
    Tap("Mateo Reyes");
    See("Remove Member");
    // Happens while the app is asking for confirmation, so its own removal comes second and must
    // still end as a success.
    RemoveMember("owner", GreenValley, Mateo);

    Tap("Yes");
    SeeToast("Member Removed");
    WaitUntilLoaded();
    EXPECT_EQ(TakeToasts(), QStringList());
    Tap("Team members");
    See("Priya Nair");
    EXPECT_FALSE(Sees("Mateo Reyes"));
    EXPECT_EQ(Data().OrganizationRelatedData.Members.size(), 3u);
}

TEST_F(OtherPhone, ASaveOfTheFormSendsOnlyWhatWasChangedThere)
{
    StartAtDashboard();
    Tap("Edit organization");
    See("Public organization");
    // The open form still holds the old name. If the save sent every field, "Green Valley Farm"
    // would overwrite "Green Valley Co-op"; as it sends the changed `isPublic` alone, the new name
    // stays.
    sandbox.As("owner", GreenValley, R"(mutation { updateOrganization(input: {name: "Green Valley Co-op"}) })");

    Tap("Public organization");
    Tap("Save changes");
    SeeToast("Update Successful");
    See("Green Valley Co-op");
    const auto stored = Stored(GreenValley);
    EXPECT_EQ(stored.at("name"), "Green Valley Co-op");
    EXPECT_EQ(stored.at("isPublic"), true);
    EXPECT_EQ(stored.at("description"), "Tomatoes under glass, and vegetables in the open.");

    // A field that the user changed wins over the other phone's change.
    Tap("Edit organization");
    See("Public organization");
    sandbox.As("owner", GreenValley, R"(mutation { updateOrganization(input: {name: "Green Valley Ltd"}) })");
    Fill("Organization name", "Green Valley Farm");
    Tap("Save changes");
    SeeToast("Update Successful");
    EXPECT_EQ(Stored(GreenValley).at("name"), "Green Valley Farm");
    // Set by the first save; the second one changed the name alone and must leave it.
    EXPECT_EQ(Stored(GreenValley).at("isPublic"), true);
}

TEST_F(OtherPhone, DeletingGoesOnToAnOrganizationThatTheBackendStillLists)
{
    StartAtDashboard();
    Tap("Delete organization");
    See("Do you want to delete this organization?");
    // Hillside is where the app would go after the deletion. Losing it as well leaves her with no
    // organization, hence the two toasts, the page for joining one and the empty id expected at
    // the end.
    RemoveMember("priya", Hillside, Olivia);

    Tap("Yes");
    SeeToast("Organization Deleted");
    EXPECT_EQ(SeeToast("Request Error"), "You are no longer a member of Hillside Orchard.");
    See("Join an organization");
    WaitUntilLoaded();
    EXPECT_EQ(TakeToasts(), QStringList());
    EXPECT_TRUE(Data().organizations.empty());
    ExpectSessionIn({});
}

} // namespace Tillora
