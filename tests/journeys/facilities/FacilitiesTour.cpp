/*
 * Walks through the facility screens and takes screenshots on the way: the dashboard with its
 * operations, the sensor graph, and the developer pages. The stops of a test build on each other,
 * since the next tap needs the page that the last one, often a Back, has led to. Loading is
 * awaited before the graph pictures that depend on new readings.
 */
#include "FacilityJourney.h"
#include "features/sensors/graphs/SensorDetailPanel.h"

#include <QQuickWindow>
#include <QTest>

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
    Screenshots("facility-sensors");

    Tap("Back");
    Tap("Seedling House");
    See("No sensors");
    Screenshots("facility-without-spaces");

    Tap("Back");
    SwitchView("Worker view");
    Tap("Tomato Greenhouse");
    See("Today's tasks");
    Screenshots("facility-worker-view");
    Tap("Today's tasks");
    See("Review the climate settings");
    Screenshots("facility-worker-tasks");
}

TEST_F(FacilitiesTour, Graphs)
{
    OpenFacility();
    ScrollTo("Climate North");
    Tap("Climate North");
    // Waiting for the request first makes sure that loading has begun; otherwise the wait for its
    // end could be over too early.
    WaitForRequest("TimeSeries");
    WaitUntilLoaded();
    Screenshots("sensor-week");
    Tap("Month");
    Tap("Compare");
    Tap("Climate South");
    WaitUntilLoaded();
    Screenshots("sensor-compare-sheet");
    Tap("Close");
    Screenshots("sensor-compared");
    Tap("Year");
    WaitUntilLoaded();
    Screenshots("sensor-year");

    const auto* chart = Find<Tillora::SensorDetailPanel>()->graphChart.Get();
    // The key is held down while the chart zooms in and released only once ViewSize() is below 6.
    // The drag that follows needs this, as a chart has to be zoomed to have something to pan to.
    QTest::keyPress(Window(), Qt::Key_Q);
    WaitUntil("the zoom", [chart] { return chart->ViewSize() < 6; });
    QTest::keyRelease(Window(), Qt::Key_Q);
    const QPoint middle = PointOf("Sensor graph");
    // Drags 240 pixels to the left across the middle of the graph, which must move the scroll
    // offset above 0.
    Drag(middle + QPoint(120, 0), middle - QPoint(120, 0));
    WaitUntil("the pan", [chart] { return chart->ScrollOffset() > 0; });
    Screenshots("sensor-zoomed");
}

TEST_F(FacilitiesTour, DeveloperPages)
{
    OpenDeveloperPage("Create facility");
    Tap("Open the form");
    Screenshots("facility-create");
    Fill("Name", "Goat Barn");
    Tap("Create facility");
    SeeToast("Facility Created");
    Tap("SmartTrap");
    Screenshots("facility-activate-sensors");
    Tap("Submit");
    Tap("Back");

    OpenDeveloperPage("Gallery: facility widgets");
    See("Filter: turn it anticlockwise");
    Screenshots("gallery-facility-widgets");
    Tap("Image registration");
    SeeNo("Helmet");
    Tap("Back");

    OpenDeveloperPage("Sensor graph test");
    Tap("Previous device");
    See("Drip Irrigation Moisture");
    Tap("Year");
    WaitUntilLoaded();
    TakeToasts(); // the sandbox does not know the demo devices
    Tap("Synthetic data");
    SeeNo("No readings to show");
    Screenshots("sensor-graph-test");
}
