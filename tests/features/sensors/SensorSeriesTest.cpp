/*
 * Checks the steps that turn sensor readings into a chart: averaging long series, reading
 * timestamps, labelling the time axis, smoothing the curve and choosing vertical ticks, plus the
 * text for a reading's age. The helpers build series and stamps by counting up, so expected
 * results are easy to derive. Stamps carry their own offset from UTC, and labels must follow that
 * offset and not the device's zone.
 */
#include "features/sensors/graphs/SensorSeries.h"
#include "features/sensors/SensorCard.h"
#include "support/RuntimeTest.h"
#include "support/TimeZone.h"

namespace Tillora {

namespace {

using namespace SensorSeries;
using SensorData = Testing::RuntimeTest;

/// Reduces a series whose values and timestamps count up from 0.
std::vector<TimeSeriesDataPoint> Reduced(int count)
{
    std::vector<TimeSeriesDataPoint> points;
    for (int index = 0; index < count; ++index)
        points.push_back({QString::number(index), double(index)});
    return AggregateTimeSeries({.DataPoints = points}).DataPoints.value();
}

/// The labels of periods that the backend stamped at midnight in a zone `offset` seconds east of UTC.
QStringList Labels(FilterType range, QDate first, int count, int daysApart, int offset = 0)
{
    std::vector<Stamp> times;
    for (int index = 0; index < count; ++index) {
        // Midnight in the stamp's own offset: for +3600 this is 23:00 UTC on the day before, so a
        // label made in UTC would name the wrong day.
        const QDateTime midnight = first.addDays(index * daysApart).startOfDay(Qt::OffsetFromUTC, offset);
        times.push_back({double(midnight.toSecsSinceEpoch()), offset});
    }
    QStringList shown;
    for (const auto& [index, text] : ApplyAxisLabels(times, range)) {
        if (!text.isEmpty())
            shown.append(Format("{} {}", index, text));
    }
    return shown;
}

TEST_F(SensorData, ALongSeriesIsAveragedWithoutLosingItsLastReading)
{
    EXPECT_EQ(Reduced(168).size(), 168u);
    EXPECT_EQ(Reduced(201).size(), 200u);
    // The last bucket averages 199 and 200, so the final reading is not cut off.
    EXPECT_EQ(Reduced(201).back().Value, 199.5);

    // Each bucket covers 250 / 200 = 1.25 readings. Bucket 2 runs from 2.5 to 3.75 and takes
    // reading 2; bucket 3 runs from 3.75 to 5 and takes 3 and 4, under the stamp of the first.
    const auto buckets = Reduced(250);
    EXPECT_EQ(buckets[2].Value, 2);
    EXPECT_EQ(buckets[3].Value, 3.5);
    EXPECT_EQ(buckets[3].Timestamp, "3");
    // 0.125 and 0.375 are exact in binary, so these are true ties and show rounding to the even
    // digit.
    EXPECT_EQ(RoundValue(1.0 / 8), 0.12);
    EXPECT_EQ(RoundValue(0.375), 0.38);
}

TEST_F(SensorData, TimestampsAreDatesOrNumbers)
{
    // A date's 10.9 s is cut to 10, while a plain number below keeps its fraction.
    EXPECT_EQ(ParseTimestamp("1970-01-01T02:00:10.9000000+02:00").seconds, 10);
    EXPECT_EQ(ParseTimestamp("1970-01-01T02:00:10.9000000+02:00").offset, 2 * 3600);
    EXPECT_EQ(ParseTimestamp("2026-12-17T00:00:00-08:00").offset, -8 * 3600);
    EXPECT_EQ(ParseTimestamp("1700000000.25").seconds, 1700000000.25);
    EXPECT_EQ(ParseTimestamp("1700000000.25").offset, 0);
    for (const auto* unreadable : {"", "yesterday", "1e300", "nan"})
        EXPECT_EQ(ParseTimestamp(unreadable).seconds, 0) << unreadable;
}

// Each point is named by the date that its stamp writes, in UTC or in the farm's zone, on either side of Greenwich.
TEST_F(SensorData, EachRangeLabelsItsAxisInItsOwnWay)
{
    for (const char* zone : {"UTC", "Europe/Berlin", "America/Los_Angeles", "Pacific/Kiritimati"}) {
        for (const int offset : {0, 3600, -8 * 3600}) {
            SCOPED_TRACE(Format("{} with stamps at {} s", zone, offset).toStdString());
            const Testing::TimeZone phone(zone);
            const QDate monday(2026, 3, 2);
            EXPECT_EQ(Labels(FilterType::Week, monday, 3, 1, offset).join(", "), "0 Mon, 1 Tue, 2 Wed");
            // Every sixth point is labelled, and the last one too, though it is just five after
            // the one before.
            EXPECT_EQ(Labels(FilterType::Month, monday, 30, 1, offset).join(", "),
                      "0 Mar 02, 6 Mar 08, 12 Mar 14, 18 Mar 20, 24 Mar 26, 29 Mar 31");
            // The points fall on 2 and 22 March, 11 April and 1 May; a month is named at its first
            // point.
            EXPECT_EQ(Labels(FilterType::Year, monday, 4, 20, offset).join(", "), "0 Mar, 2 Apr, 3 May");
        }
    }
    EXPECT_EQ(Labels(FilterType::Year, QDate(2026, 1, 1), 3, 31, 3600).join(", "), "0 Jan, 1 Feb, 2 Mar");
    EXPECT_TRUE(ApplyAxisLabels(std::vector<Stamp>{{1}, {2}}, FilterType::Day).empty());
}

TEST_F(SensorData, TheCurvePassesThroughEveryValueWithoutCorners)
{
    LineChart::Curve curve;
    AddSmoothedCurvePoints(curve, {0, 6, 18});
    ASSERT_EQ(curve.segments.size(), 2u);
    EXPECT_EQ(curve.first, QPointF(0, 0));
    // Control points lie a sixth of the neighbours' difference away from a value: 0 + 6/6 = 1, 6 -
    // 18/6 = 3, 6 + 18/6 = 9. On both sides of the middle value the curve rises by 3 per third, so
    // there is no corner.
    EXPECT_EQ(curve.segments[0].control1, QPointF(1.0 / 3, 1));
    EXPECT_EQ(curve.segments[0].control2, QPointF(2.0 / 3, 3));
    EXPECT_EQ(curve.segments[1].control1, QPointF(4.0 / 3, 9));
    EXPECT_EQ(curve.segments[1].control2, QPointF(5.0 / 3, 16));
    EXPECT_EQ(curve.segments[1].end, QPointF(2, 18));
}

TEST_F(SensorData, TheVerticalAxisCopesWithFlatAndAbsurdReadings)
{
    const auto ticks = [](const std::vector<double>& values) {
        LineChart::Curve curve;
        AddSmoothedCurvePoints(curve, values);
        LineChart chart;
        chart.SetCurves({curve}, {});
        QStringList texts;
        for (const QVariant& tick : chart.verticalTicks)
            texts.append(tick.toMap()["text"].toString());
        return texts.join(' ');
    };
    EXPECT_EQ(ticks({-3, 17}), "-5 0 5 10 15 20");
    // Equal values have no range of their own, so the axis reaches 1 below and 1 above.
    EXPECT_EQ(ticks({20, 20}), "19 19.5 20 20.5 21");
    EXPECT_EQ(ticks({}), "");
    // The difference, 3.4e308, overflows a double, so there is no finite range to divide into
    // ticks.
    EXPECT_EQ(ticks({-1.7e308, 1.7e308}), "");
}

TEST_F(SensorData, TheAgeOfAReadingIsCutToWholeUnits)
{
    const auto now = double(Clock::Now().toSecsSinceEpoch());
    // A reading from the future counts as new, and 3599 s, or 59.98 minutes, is cut to 59.
    const std::pair<int, const char*> cases[] = {{-500, "Just now"},    {59, "Just now"},        {3599, "59 min ago"},
                                                 {3600, "1 hours ago"}, {86399, "23 hours ago"}, {86400, "1 days ago"}};
    for (const auto& [age, text] : cases)
        EXPECT_EQ(SensorCard::FormatLastUpdated(now - age), text);
}

} // namespace

} // namespace Tillora
