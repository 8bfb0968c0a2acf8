/*
 * Walks through the organization pages and takes screenshots of them, once as an owner with data
 * and once as a newcomer who creates a first organization. Text that belongs to a page is awaited
 * before most pictures, so that they show the page and not the way to it.
 */
#include "journeys/organizations/OrganizationJourney.h"

namespace Tillora {

using OrganizationTour = OrganizationJourney;

TEST_F(OrganizationTour, DashboardAndShell)
{
    StartAtDashboard();
    // Pictures that are still loading would make the screenshots differ from run to run.
    WaitUntil("the pictures", [this] { return !Sees("Busy"); });
    Screenshots("organization");

    Tap("Menu");
    See("Hillside Orchard");
    Screenshots("side-menu");
    Press(Qt::Key_Escape);

    Tap("Team members");
    See("Mateo Reyes");
    Screenshots("members");
    Tap("Close");

    Tap("Account");
    See("Log out");
    Screenshots("account");
    Tap("Profile");
    See("Username: owner");
    See("Email: owner@tillora.example");
    Screenshots("profile");
    Tap("Back");

    Tap("Account");
    Tap("Settings");
    See("Worker view");
    Screenshots("settings");
    Tap("Back");

    Tap("Edit organization");
    See("Icon preview");
    Screenshots("edit-organization");
}

TEST_F(OrganizationTour, FirstOrganization)
{
    StartSignedIn("newcomer");
    See("New organization");
    Screenshots("create-organization");

    Tap("Join an organization");
    See("Riverside Growers");
    Screenshots("join-organization");
    Tap("Back");

    Fill("Organization name", "Sunrise Acres");
    Fill("Domain", "sunrise.example");
    Tap("Create organization");
    SeeToast("Organization Created");
    // Creating an organization leads straight to the invitations, so no tap is needed to get here.
    AddAddress("ana@sunrise.example");
    AddAddress("ben@sunrise.example");
    Screenshots("invite-members");

    Tap("Skip");
    See("No projects found.");
    Screenshots("organization-empty");
}

} // namespace Tillora
