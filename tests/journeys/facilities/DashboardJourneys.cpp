/*
 * Drives a facility's dashboard through its visible controls: renaming, deleting, switching views
 * and organizations, and creating a facility from a form. Results are compared with the screen,
 * the requests the sandbox received and the stored project data. Failures are queued in the
 * sandbox just before the action that should meet them, and the action is later repeated to show
 * that it can still succeed.
 */
#include "FacilityJourney.h"
#include "core/EventBus.h"

namespace Tillora {

using Facility = FacilityJourney;

TEST_F(Facility, RenamingThereAndBackSendsBoth)
{
    OpenFacility();
    Fill("Facility name", "Glasshouse");
    EXPECT_EQ(SeeToast("Request Success"), "Project Updated Successfully");
    const auto rename = WaitForRequest("UpdateProject");
    EXPECT_EQ(rename.Variable("filter.projectID"), greenhouseId);
    EXPECT_EQ(rename.Variable("input.name"), "Glasshouse");
    // Only the name was edited, so the request must not carry a description.
    EXPECT_TRUE(rename.variables["input"]["description"].IsNull());

    Fill("Facility name", "Tomato Greenhouse");
    // The number counts the requests of this name since the start: going back to the old name must
    // send a second one.
    EXPECT_EQ(WaitForRequest("UpdateProject", 2).Variable("input.name"), "Tomato Greenhouse");
    Fill("Facility description", "Vines");
    EXPECT_EQ(WaitForRequest("UpdateProject", 3).Variable("input.description"), "Vines");
    Fill("Facility name", "Vine House");
    WaitForRequest("UpdateProject", 4);

    Tap("Back");
    SeeNo("Facility name");
    See("Vine House");
}

TEST_F(Facility, AnInvalidNameIsTakenBackAndARefusedOneShowsTheStoredName)
{
    OpenFacility();
    Fill("Facility name", "X");
    // A single letter is turned down by the app itself: the stored name returns and no request
    // goes out.
    See("Tomato Greenhouse");
    EXPECT_TRUE(sandbox.Requests("UpdateProject").empty());

    using Fault = Testing::Sandbox::Fault;
    // One refusal carries an error, the other answers without an error but with empty data; both
    // must be told as a failure.
    for (const Fault& refusal : {Fault{.operation = "UpdateProject", .error = "The name is taken"},
                                 Fault{.operation = "UpdateProject", .body = R"({"data":{}})"}}) {
        sandbox.AddFault(refusal);
        Fill("Facility name", "Glasshouse");
        EXPECT_EQ(SeeToast("Request Error"), "The change could not be saved.");
        WaitUntil("the stored name", [] { return ShownName() == "Tomato Greenhouse"; });
        EXPECT_EQ(Data().CurrentProjectDetails->Name, "Tomato Greenhouse");
    }

    Fill("Facility name", "Glasshouse");
    SeeToast("Request Success");
    EXPECT_EQ(Data().CurrentProjectDetails->Name, "Glasshouse");
}

TEST_F(Facility, IsDeletedOnlyWhenConfirmedAndCarriedOut)
{
    OpenFacility("Seedling House");
    Tap("Delete facility");
    Tap("No");

    // This answer has no error either, only ok set to false, and must still not pass for a
    // deletion.
    sandbox.AddFault({.operation = "DeleteProject", .body = R"({"data":{"ok":false}})"});
    Tap("Delete facility");
    Tap("Yes");
    EXPECT_EQ(SeeToast("Request Error"), "Failed to Communicate with Server");

    Tap("Delete facility");
    Tap("Yes");
    EXPECT_EQ(SeeToast("Success"), "Project Deleted");
    See("North Field");
    SeeNo("Seedling House");
    // Delete was tapped three times, but the time answered with No sent nothing.
    EXPECT_EQ(sandbox.Requests("DeleteProject").size(), 2u);
}

TEST_F(Facility, ShowsItsFullestSpaceAndItsWeatherStationFirst)
{
    OpenFacility();
    Resize(Tablet);
    See("3/5");
    See("60%");
    // The order is read from positions: the mast must be left of one climate sensor and above the
    // other.
    EXPECT_LT(PointOf("Main Hall").x(), PointOf("Packing Room").x());
    EXPECT_LT(PointOf("Weather Mast").x(), PointOf("Climate North").x());
    EXPECT_LT(PointOf("Weather Mast").y(), PointOf("Climate South").y());

    SwitchView("Worker view");
    Tap("Tomato Greenhouse");
    See("Today's tasks");
    See("Main Hall");
    SeeNo("Weather Mast");
    SeeNo("Delete facility");
}

TEST_F(Facility, OpensOnTheWorkersTasksWhenAskedTo)
{
    StartSignedIn("worker");
    See("Tomato Greenhouse");
    SwitchView("Worker view");
    See("North Field");
    // The event is raised directly, with true asking for the tasks, so the spaces must stay out of
    // sight until their tab is tapped.
    Bus().OrganizationEvents.OnRequestFacilityDashboard.Raise(greenhouseId, true);
    See("Service the irrigation pump");
    SeeNo("Main Hall");
    Tap("Spaces");
    See("Main Hall");
}

TEST_F(Facility, ClosesWithItsPagesWhenTheOrganizationChanges)
{
    OpenFacility();
    ScrollTo("Climate North");
    Tap("Climate North");
    See("Sensor graph");
    Tap("Menu");
    Tap("Hillside Orchard");
    See("Cold Store");
    SeeNo("Facility name");
}

TEST_F(Facility, IsCreatedFromAFormThatSurvivesAFailure)
{
    OpenDeveloperPage("Create facility");
    Tap("Open the form");
    EXPECT_FALSE(See("Create facility")->isEnabled());
    Fill("Name", "Goat Barn");
    Tap("Animal farm");

    sandbox.AddFault({.operation = "CreateProject", .drop = true});
    Tap("Create facility");
    EXPECT_EQ(SeeToast("Request Error"), "Project Creation Failed");
    // Nothing is filled in again: the form must have kept its entries through the failure.
    Tap("Create facility");
    SeeToast("Facility Created");
    const auto request = WaitForRequest("CreateProject", 2);
    EXPECT_EQ(request.Variable("input.name"), "Goat Barn");
    EXPECT_TRUE(request.variables["input"]["description"].IsNull());

    Tap("Skip");
    // After a success, in contrast, the form must open without the last name.
    Tap("Open the form");
    SeeNo("Goat Barn");
}

} // namespace Tillora
