#include "FacilityJourney.h"
#include "features/sensors/graphs/SensorDetailPanel.h"

#include <QRegularExpression>

namespace Tillora {

class SensorGraphs : public FacilityJourney {
protected:
    void OpenSensor(const QString& name)
    {
        ScrollTo(name);
        Tap(name);
        See("Sensor graph");
    }

    static const std::vector<LineChart::Curve>& Curves() { return Find<SensorDetailPanel>()->graphChart->Curves(); }

    void WaitForCurves(std::size_t count)
    {
        WaitUntil("the curves", [count] { return Curves().size() == count; });
        WaitUntilLoaded();
    }
};

TEST_F(SensorGraphs, TwoSensorsAreComparedInTheChosenAttribute)
{
    OpenFacility();
    OpenSensor("Climate North");
    WaitForCurves(1);
    Tap("Attribute");
    Tap("Relative Humidity*");
    const QString attribute = WaitForRequest("TimeSeries", 2).Variable("attributeName");
    EXPECT_EQ(attribute, "relative_humidity");

    Tap("Compare");
    Tap("Climate South");
    WaitForCurves(2);
    Tap("Close");
    See("Climate South");
    const auto compared = WaitForRequest("TimeSeries", 4);
    EXPECT_EQ(compared.Variable("deviceId"), Testing::Sandbox::SeedId(6, 2));
    EXPECT_EQ(compared.Variable("attributeName"), attribute);
    EXPECT_NE(Curves()[0].color, Curves()[1].color);
    EXPECT_NE(Curves()[0].first, Curves()[1].first);

    Tap("Year");
    EXPECT_EQ(WaitForRequest("TimeSeries", 6).Variable("filter.aggregationPeriod"), "Month");
}

TEST_F(SensorGraphs, AFailedLoadKeepsTheSensorsOwnCurveButNeverAnothers)
{
    OpenFacility();
    OpenSensor("Climate North");
    WaitForCurves(1);
    sandbox.AddFault({.operation = "TimeSeries", .body = R"({"data":{"timeSeries":{"dataPoints":null}}})"});
    Tap("Month");
    SeeToast("Failed to load sensor data");
    EXPECT_EQ(Curves().size(), 1u);

    Tap("Back");
    sandbox.AddFault({.operation = "TimeSeries", .error = "The sensor is offline"});
    OpenSensor("Weather Mast");
    EXPECT_TRUE(SeeToast("Failed to load sensor data").contains("The sensor is offline"));
    See("No readings to show");
    SeeNo("Compare");
}

// Climate South is of Climate North's type: sensors that could not be loaded must not read as none to compare with.
TEST_F(SensorGraphs, SensorsThatCouldNotBeLoadedAreNeverTakenForNone)
{
    const auto seeTheFailureInCompare = [this] {
        Tap("Tomato Greenhouse");
        See("Facility name");
        WaitUntilLoaded();
        OpenSensor("Climate North");
        WaitForCurves(1);
        Tap("Compare");
        See("The sensors could not be loaded.");
        EXPECT_FALSE(Sees("No other sensors"));
        Screenshot("sensor-compare-not-loaded");
        Tap("Close");
        Tap("Back");
        TakeToasts();
    };
    for (const bool dropped : {false, true}) {
        sandbox.AddFault({.operation = "Devices", .drop = dropped, .error = dropped ? "" : "The backend is down"});
        StartSignedIn("owner");
        seeTheFailureInCompare();

        SwitchOrganization("Hillside Orchard");
        sandbox.AddFault({.operation = "Devices", .drop = dropped, .error = dropped ? "" : "The backend is down"});
        SwitchOrganization("Green Valley Farm");
        seeTheFailureInCompare();
        QuitApp();
    }
}

TEST_F(SensorGraphs, ALateAnswerDoesNotReplaceANewerOne)
{
    OpenFacility();
    OpenSensor("Climate North");
    WaitForCurves(1);
    sandbox.AddFault({.operation = "TimeSeries", .hold = true});
    Tap("Year");
    WaitUntil("the held request", [this] { return sandbox.HeldCount() == 1; });
    Find<SensorDetailPanel>()->SetFilter(FilterType::Month);
    WaitUntil("the month", [] { return Curves().front().segments.size() >= 29; });

    sandbox.Release();
    Tap("Attribute"); // the answer arrives while the sheet slides in and out
    WaitUntil("the late answer", [this] {
        return !log.Lines().filter(QRegularExpression("TimeSeries answered for .+ by Month$")).isEmpty();
    });
    Tap("Close");
    See("Sensor graph");
    EXPECT_GE(Curves().front().segments.size(), 29u);
}

} // namespace Tillora
