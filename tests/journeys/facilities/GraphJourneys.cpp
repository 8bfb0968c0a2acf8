/*
 * Checks the sensor graph against the sandbox's answers: how two sensors are compared, how periods
 * are named on the axis, and what stays on show when readings are refused, lost or late. A test
 * opens a sensor from the dashboard, waits for its curve and then changes the range, the attribute
 * or the comparison. Such a choice sends one TimeSeries request for each curve, and the tests find
 * their answers by counting these requests, so an added or removed tap shifts the numbers after
 * it.
 */
#include "FacilityJourney.h"
#include "core/text/Formats.h"
#include "features/sensors/graphs/SensorDetailPanel.h"
#include "support/TimeZone.h"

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

    // Looks the panel up at each call, so it gives the curves of the panel that is open now.
    static const std::vector<LineChart::Curve>& Curves() { return Find<SensorDetailPanel>()->graphChart->Curves(); }

    void WaitForCurves(std::size_t count)
    {
        // The count can already be right while newer readings are on their way, so the end of
        // loading is awaited as well.
        WaitUntil("the curves", [count] { return Curves().size() == count; });
        WaitUntilLoaded();
    }

    /// The texts under the chart's x axis, left to right.
    static QStringList AxisLabels()
    {
        QStringList texts;
        for (const QVariant& tick : Find<SensorDetailPanel>()->graphChart->horizontalTicks)
            texts.append(tick.toMap().value("text").toString());
        return texts;
    }

    /// Each range's latest period, today's or this month's, is named by the date that `now` has in its own zone.
    void SeeTheLatestPeriodsNamedAsOn(const QDateTime& now)
    {
        WaitForCurves(1);
        // The graph opens on the week, so Month has to come first: tapping the range already drawn
        // would not load it again, and the wait for a new request would fail.
        const struct {
            const char* range;
            const char* pattern;
        } ranges[] = {{"Month", "MMM dd"}, {"Week", "ddd"}, {"Year", "MMM"}};
        // Counted once the first curve has loaded, so that each tap below is matched with its own
        // request and not an earlier one.
        std::size_t loads = sandbox.Requests("TimeSeries").size();
        for (const auto& [range, pattern] : ranges) {
            SCOPED_TRACE(range);
            Tap(range);
            WaitForRequest("TimeSeries", ++loads);
            WaitUntilLoaded();
            const QString latest = Formats::Date(now, QString(pattern));
            WaitUntil("the latest period named " + latest, [&] {
                const QStringList labels = AxisLabels();
                return !labels.isEmpty() && labels.back() == latest;
            });
        }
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
    // The comparison loads both sensors again, the sensor's own readings as request 3 and the
    // compared one's as request 4. The year then makes requests 5 and 6.
    const auto compared = WaitForRequest("TimeSeries", 4);
    EXPECT_EQ(compared.Variable("deviceId"), Testing::Sandbox::SeedId(6, 2));
    EXPECT_EQ(compared.Variable("attributeName"), attribute);
    EXPECT_NE(Curves()[0].color, Curves()[1].color);
    EXPECT_NE(Curves()[0].first, Curves()[1].first);

    Tap("Year");
    EXPECT_EQ(WaitForRequest("TimeSeries", 6).Variable("filter.aggregationPeriod"), "Month");
}

// The backend makes these days and months in UTC; west of Greenwich each was named by the one before.
TEST_F(SensorGraphs, EachPointIsNamedByThePeriodItStandsFor)
{
    // Midnight UTC on 1 January is 16:00 on 31 December here, so a label made in the phone's zone
    // would get the day, the month and the weekday wrong.
    const Testing::TimeZone phone("America/Los_Angeles");
    OpenFacility();
    OpenSensor("Climate North");
    SeeTheLatestPeriodsNamedAsOn(QDateTime::currentDateTimeUtc());
    Screenshot("sensor-graph-year-in-los-angeles");
}

// The weather mast stamps its days and months at the farm's midnight, an hour ahead of UTC: named in UTC, Thursday's
// reading was Wednesday's, and January's average December's.
TEST_F(SensorGraphs, APeriodStampedInTheFarmsZoneIsNamedByItsOwnDate)
{
    const Testing::TimeZone phone("Europe/Berlin");
    OpenFacility();
    OpenSensor("Weather Mast");
    // At 23:30 UTC on 31 January this gives 00:30 on 1 February, so the labels expected are "Feb
    // 01" for the month and "Feb" for the year.
    SeeTheLatestPeriodsNamedAsOn(QDateTime::currentDateTimeUtc().toOffsetFromUtc(3600));
    Screenshot("sensor-graph-year-in-the-farms-zone");
}

TEST_F(SensorGraphs, AFailedLoadKeepsTheSensorsOwnCurveButNeverAnothers)
{
    OpenFacility();
    OpenSensor("Climate North");
    WaitForCurves(1);
    // An answer without an error but with null in place of the points must count as a failed load
    // too.
    sandbox.AddFault({.operation = "TimeSeries", .body = R"({"data":{"timeSeries":{"dataPoints":null}}})"});
    Tap("Month");
    SeeToast("Failed to load sensor data");
    EXPECT_EQ(Curves().size(), 1u);

    Tap("Back");
    // This fault meets the first load of another sensor, which has no curve of its own to keep;
    // Climate North's must not be left standing in its place.
    sandbox.AddFault({.operation = "TimeSeries", .error = "The sensor is offline"});
    OpenSensor("Weather Mast");
    EXPECT_TRUE(SeeToast("Failed to load sensor data").contains("The sensor is offline"));
    See("The readings could not be loaded.");
    SeeNo("No readings to show");
    SeeNo("Compare");
    Screenshot("sensor-graph-not-loaded");
    Tap("Week"); // nothing is drawn, so the same range is tried again
    WaitForCurves(1);
}

// Climate South is of Climate North's type: sensors that could not be loaded must not read as none to compare with.
TEST_F(SensorGraphs, SensorsThatCouldNotBeLoadedAreNeverTakenForNone)
{
    // Expects the fault to be queued already and the facility to be in sight. It leaves the sensor
    // again at the end and takes the toasts, so that they do not linger into the next step.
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
    // A lost request and a refused one are each tried on two paths: loading at sign-in, and
    // loading again on return to an organization.
    for (const bool dropped : {false, true}) {
        sandbox.AddFault({.operation = "Devices", .drop = dropped, .error = dropped ? "" : "The backend is down"});
        StartSignedIn("owner");
        seeTheFailureInCompare();

        SwitchOrganization("Hillside Orchard");
        // Queued only after the switch to Hillside Orchard, whose own loading of devices would
        // otherwise use the fault up.
        sandbox.AddFault({.operation = "Devices", .drop = dropped, .error = dropped ? "" : "The backend is down"});
        SwitchOrganization("Green Valley Farm");
        seeTheFailureInCompare();
        QuitApp();
    }
}

// After a choice whose readings fail, the tab, the heading and the comparison say what the chart shows, so that the
// same choice can be made again.
TEST_F(SensorGraphs, AFailedChoiceNamesWhatTheChartShowsAndCanBeMadeAgain)
{
    OpenFacility();
    OpenSensor("Climate North");
    WaitForCurves(1);
    const auto* panel = Find<SensorDetailPanel>();
    const auto* tabs = panel->filterTabContainer.Get();
    const QString heading = panel->sensorTypeText;
    // The number of segments tells which range is drawn: the week's is remembered here, and 29 or
    // more stands for a month.
    const std::size_t week = Curves().front().segments.size();

    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "lost" : "refused");
        const Testing::Sandbox::Fault failure{
            .operation = "TimeSeries", .drop = dropped, .error = dropped ? "" : "The sensor is offline"};
        sandbox.AddFault(failure);
        Tap("Month");
        SeeToast("Failed to load sensor data");
        WaitUntilLoaded();
        // The filter, the selected tab and the curve must all still say week; a tab left on Month
        // would name readings that are not drawn.
        EXPECT_EQ(panel->CurrentFilter(), FilterType::Week);
        EXPECT_EQ(tabs->CurrentTab(), 0);
        EXPECT_EQ(Curves().front().segments.size(), week);
        // The fault was used up by the first try, so the same tap now has to load the month.
        Tap("Month");
        WaitUntil("the month", [] { return Curves().front().segments.size() >= 29; });
        Tap("Week");
        WaitUntil("the week", [week] { return Curves().front().segments.size() == week; });
        WaitUntilLoaded();

        sandbox.AddFault(failure);
        Tap("Attribute");
        Tap("Relative Humidity*");
        SeeToast("Failed to load sensor data");
        WaitUntilLoaded();
        See(heading);
        EXPECT_EQ(panel->sensorTypeText, heading);
        // Counted after the failure, so the next request can only come from choosing the same
        // attribute again. Had the panel kept the failed choice as its current one, this second
        // tap might ask for nothing.
        const std::size_t asked = sandbox.Requests("TimeSeries").size();
        Tap("Attribute");
        Tap("Relative Humidity*");
        EXPECT_EQ(WaitForRequest("TimeSeries", asked + 1).Variable("attributeName"), "relative_humidity");
        See("Relative Humidity*");
        WaitUntilLoaded();
        // Puts the first attribute back, so that the second round starts from the same week and
        // heading as the first.
        Tap("Attribute");
        Tap("Air Temperature*");
        See(heading);
        WaitUntilLoaded();
    }
    Screenshot("sensor-graph-after-failed-choice");
}

// The sensor's own readings come first; those of the compared one are then refused.
TEST_F(SensorGraphs, AComparedSensorWhoseReadingsFailIsToldAndNoLongerChosen)
{
    OpenFacility();
    OpenSensor("Climate North");
    WaitForCurves(1);
    sandbox.AddFault({.operation = "TimeSeries", .hold = true});
    Tap("Compare");
    Tap("Climate South");
    WaitUntil("the held request", [this] { return sandbox.HeldCount() == 1; });
    // The sensor's own request has used up the hold, so this error meets the one after it, Climate
    // South's. It must be queued before Release() lets the loading go on.
    sandbox.AddFault({.operation = "TimeSeries", .error = "The sensor is offline"});
    sandbox.Release();
    const QString told = SeeToast("Failed to load sensor data");
    EXPECT_TRUE(told.startsWith("Climate South: ") && told.contains("The sensor is offline")) << told.toStdString();
    WaitUntilLoaded();
    EXPECT_EQ(Curves().size(), 1u);
    const auto* picker = Find<SensorCompareListViewManager>();
    WaitUntil("Climate South no longer chosen", [picker] { return picker->SelectedDataList().empty(); });
    Screenshot("sensor-compare-failed");

    // The sheet is still open, and with the selection cleared this tap counts as a new choice that
    // loads both curves.
    Tap("Climate South");
    WaitForCurves(2);
    EXPECT_EQ(picker->SelectedDataList().size(), 1u);
}

TEST_F(SensorGraphs, ALateAnswerDoesNotReplaceANewerOne)
{
    OpenFacility();
    OpenSensor("Climate North");
    WaitForCurves(1);
    sandbox.AddFault({.operation = "TimeSeries", .hold = true});
    Tap("Year");
    WaitUntil("the held request", [this] { return sandbox.HeldCount() == 1; });
    // Set on the panel itself while the year's answer is held. The hold covers one request only,
    // so the month's answer overtakes the year's.
    Find<SensorDetailPanel>()->SetFilter(FilterType::Month);
    WaitUntil("the month", [] { return Curves().front().segments.size() >= 29; });

    sandbox.Release();
    Tap("Attribute"); // the answer arrives while the sheet slides in and out
    // The curve may be judged only after the late answer is in, or the test would pass without
    // having tried anything. The year is asked for in periods of a month, so "by Month" marks its
    // answer and not that of the month range.
    WaitUntil("the late answer", [this] {
        return !log.Lines().filter(QRegularExpression("TimeSeries answered for .+ by Month$")).isEmpty();
    });
    Tap("Close");
    See("Sensor graph");
    // A year drawn month by month has far fewer than 29 segments, so it would show here if it had
    // replaced the month.
    EXPECT_GE(Curves().front().segments.size(), 29u);
}

} // namespace Tillora
