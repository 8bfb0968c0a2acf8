#include "FacilityJourney.h"

using FacilitiesTour = FacilityJourney;

TEST_F(FacilitiesTour, DashboardAndOperations)
{
    OpenFacility();
    Screenshots("facility");
    Tap("Main Hall");
    Screenshots("facility-operations");
    Tap("Field Inspection");
    See("2 Findings");
    Screenshots("facility-inspections");
    Tap("Back");
    Tap("Main Hall");
    Tap("Sensor Placement");
    See("Not Placed");
    Screenshots("facility-sensor-placement");
    Tap("Back");
    See("Delete facility");
    Screenshot("facility-sensors");

    Tap("Back");
    Tap("Seedling House");
    See("No sensors");
    Screenshot("facility-without-spaces");

    Tap("Back");
    SwitchView("Worker view");
    Tap("Tomato Greenhouse");
    See("Today's tasks");
    Screenshots("facility-worker-view");
}

TEST_F(FacilitiesTour, Graphs)
{
    OpenFacility();
    ScrollTo("Climate North");
    Tap("Climate North");
    WaitForRequest("TimeSeries");
    WaitUntilLoaded();
    Screenshots("sensor-week");
    Tap("Month");
    Tap("Compare");
    Tap("Climate South");
    WaitUntilLoaded();
    Screenshot("sensor-compare-sheet");
    Tap("Close");
    Screenshots("sensor-compared");
    Tap("Year");
    WaitUntilLoaded();
    Screenshot("sensor-year");
}
