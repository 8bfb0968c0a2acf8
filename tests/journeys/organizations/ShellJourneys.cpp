/*
 * Tests what surrounds the pages: switching organizations in the menu, the bar, the view modes and
 * logging out. Failures are set up in the sandbox before the tap that meets them, and the tests
 * then check that the app has moved completely or stayed completely where it was.
 * `ExpectSessionIn` clears the recorded requests, so requests are counted apart from it.
 */
#include "core/EventBus.h"
#include "features/shell/menu/HamburgerMenu.h"
#include "journeys/organizations/OrganizationJourney.h"
#include "toolkit/feedback/LoadingManager.h"

namespace Tillora {

using Shell = OrganizationJourney;

TEST_F(Shell, OwnerSwitchesOrganizationAndFindsItAgainAfterARestart)
{
    StartAtDashboard();
    // Without devices before the switch, finding none after it would prove nothing.
    ASSERT_FALSE(Data().Devices.empty());
    Tap("Edit organization");
    See("Save changes");

    TapInMenu("Hillside Orchard");
    See("Cold Store");
    See("Leave organization");
    EXPECT_FALSE(Sees("Save changes")) << "the form would save one organization's values into the other";
    EXPECT_FALSE(Sees("Edit organization"));
    EXPECT_FALSE(Sees("Tomato Greenhouse"));
    EXPECT_TRUE(Data().Devices.empty());
    ExpectSessionIn(Hillside);

    // The new run has to find Hillside from what was stored, not from memory.
    QuitApp();
    StartApp();
    WaitUntilSignedIn();
    See("Cold Store");
}

TEST_F(Shell, AFailedSwitchLeavesEverythingOnTheOrganizationBefore)
{
    StartAtDashboard();
    // Losing this one answer must undo the whole switch: the session and the three facilities are
    // still those of Green Valley.
    sandbox.AddFault({.operation = "OrganizationRelatedData", .drop = true});
    TapInMenu("Hillside Orchard");
    SeeToast("Failed to communicate with server");
    ExpectSessionIn(GreenValley);
    EXPECT_EQ(Data().OrganizationRelatedData.Projects.size(), 3);

    // The menu is still open. This time the switch works, and the facilities come neither to the switch nor
    // to the page.
    sandbox.AddFault({.operation = "Projects", .count = 2, .drop = true});
    Tap("Hillside Orchard");
    EXPECT_EQ(SeeToast("Request Error"), "Failed to Communicate with Server");
    See("Leave organization");
    EXPECT_FALSE(Sees("Tomato Greenhouse"));
    EXPECT_TRUE(Data().OrganizationRelatedData.Projects.empty());
    ExpectSessionIn(Hillside);
}

TEST_F(Shell, ASwitchSurvivesAnExpiredTokenAndEndsTheOverlayInAnyScene)
{
    StartAtDashboard();
    TapInMenu("Add organization");
    See("New organization");
    // Makes the switch meet expired tokens, and from the page for a new organization instead of
    // the dashboard.
    sandbox.ExpireTokens();
    TapInMenu("Hillside Orchard");
    SeeNo("Add organization");
    ExpectSessionIn(Hillside);
    EXPECT_EQ(Data().OrganizationRelatedData.TasksCount, 2);
}

TEST_F(Shell, TheMenuClosesOnALongDragATapBehindItAndItsOwnOrganization)
{
    StartAtDashboard();
    sandbox.ClearRequests();
    // Reads the flag itself, because a menu that stays open shows nothing new to wait for.
    const auto isOpen = [] { return Find<HamburgerMenu>()->IsOpen; };
    const auto open = [this] {
        Tap("Menu");
        See("Add organization");
    };

    open();
    // Goes 60 to the left and must not close the menu; the last drag goes 110 and must, so the
    // limit lies in between.
    Drag({250, 600}, {190, 600});
    EXPECT_TRUE(isOpen()) << "less than a quarter";
    const QPoint card = PointOf("Hillside Orchard");
    // Goes 140 to the left, further than the drag that closes the menu, but it starts on a card
    // and so belongs to the list.
    Drag(card + QPoint(40, 0), card - QPoint(100, 0));
    EXPECT_TRUE(isOpen()) << "the list's drag";
    Drag({250, 600}, {140, 600});
    SeeNo("Add organization");

    open();
    TapAt({400, 500});
    SeeNo("Add organization");

    // She is already in this organization, so the tap closes the menu without a switch and sends
    // nothing.
    TapInMenu("Green Valley Farm");
    SeeNo("Add organization");
    EXPECT_TRUE(sandbox.Requests().empty());
}

TEST_F(Shell, TheBarFollowsTheSceneAndTheViewMode)
{
    StartAtDashboard();
    Tap("AI Chat");
    EXPECT_EQ(SeeToast("Feature in Progress"), "This feature is coming soon.");

    TapInMenu("Add organization");
    See("New organization");
    Tap("Organization");
    See("Total tasks");

    // Starts the count at the change of view: the worker view brings the first `Projects` request,
    // the normal view the second.
    sandbox.ClearRequests();
    ChooseView("Worker view");
    WaitForRequest("Projects");
    See("Active tasks");
    EXPECT_FALSE(Sees("Tasks"));

    ChooseView("Normal view");
    WaitForRequest("Projects", 2);
    See("Tasks");
    EXPECT_FALSE(Sees("New facility"));

    // Raised directly on the bus. The menu button and the bar go, while "Account" has to stay
    // within reach.
    Bus().OverlayEvents.SetOverlayVisibility.Raise(false);
    SeeNo("Menu");
    SeeNo("Tasks");
    See("Account");
    Bus().OverlayEvents.SetOverlayVisibility.Raise(true);
    See("Menu");
}

TEST_F(Shell, TheAccountSheetLogsOut)
{
    StartAtDashboard();
    Tap("Account");
    Tap("Log out");
    SeeLoginPage();
    EXPECT_FALSE(Sees("Menu"));
}

TEST_F(Shell, ALogOutThatFailsShowsItsProgressSaysSoAndCanBeTriedAgain)
{
    StartAtDashboard();
    // One request gets no answer, the other a 503. Both are held until `Release()`, which leaves
    // time to see the loading overlay.
    const std::array faults{Testing::Sandbox::Fault{.operation = "logout", .hold = true, .drop = true},
                            Testing::Sandbox::Fault{.operation = "logout", .hold = true, .status = 503}};
    for (std::size_t attempt = 0; attempt < faults.size(); ++attempt) {
        sandbox.AddFault(faults[attempt]);
        Tap("Account");
        Tap("Log out");
        // The requests are not cleared between the rounds, so the second round waits for a total
        // of two.
        WaitForRequest("logout", attempt + 1);
        WaitUntil("the loading overlay",
                  [] { return LoadingManager::Instance && LoadingManager::Instance->IsShown(); });
        sandbox.Release();
        EXPECT_EQ(SeeToast("Request Error"), "Signing out failed. You are still signed in; please try again.");
        WaitUntilLoaded();
        See("Tomato Greenhouse");
    }
    // A failed log-out must keep the token, as the user is told that she is still signed in; the
    // successful one below removes it.
    EXPECT_TRUE(Engine::Preferences::HasKey("refreshToken"));

    Tap("Account");
    Tap("Log out");
    SeeLoginPage();
    EXPECT_FALSE(Engine::Preferences::HasKey("refreshToken"));
}

TEST_F(Shell, WithoutAnOrganizationNothingOpensAPageThatNeedsOne)
{
    StartSignedIn("newcomer");
    See("New organization");
    EXPECT_FALSE(Sees("Back"));
    for (const auto* destination : {"Organization", "Tasks", "AR"})
        EXPECT_FALSE(See(destination)->isEnabled()) << destination;

    // With an organization this choice sends a `Projects` request. Without one it must send none
    // and stay on the same page.
    ChooseView("Worker view");
    See("New organization");
    EXPECT_EQ(Data().CurrentScene, SceneName::CreateJoinOrganizationScene);
    EXPECT_TRUE(sandbox.Requests("Projects").empty());
}

} // namespace Tillora
