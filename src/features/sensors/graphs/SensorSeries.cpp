/*
 * Turns a time range into a query, thins the returned readings, and builds axis labels and a
 * smoothed curve from them. The functions keep no state between calls. The point's index ties them
 * together: labels are keyed by it and the curve uses it as x, so both must be built from the same
 * list of points.
 */
#include "features/sensors/graphs/SensorSeries.h"

#include "core/text/Days.h"
#include "core/text/TimeUtils.h"
#include "engine/runtime/Clock.h"

#include <cmath>

namespace Tillora {

namespace SensorSeries {
namespace {

struct Window {
    int days;
    AggregationPeriodEnum period;
};

Window WindowOf(FilterType range)
{
    switch (range) {
    case FilterType::Day:
        return {1, AggregationPeriodEnum::Hour};
    case FilterType::Week:
        return {7, AggregationPeriodEnum::Day};
    case FilterType::Month:
        return {30, AggregationPeriodEnum::Day};
    case FilterType::Year:
        return {365, AggregationPeriodEnum::Month};
    default:
        return {7, AggregationPeriodEnum::Hour};
    }
}

/// Each point stands for the period that starts at its time, which the backend stamps in the zone it made it in.
QString PeriodName(const Stamp& stamp, QStringView pattern)
{
    return Days::NameOfPeriod(qint64(stamp.seconds), stamp.offset, pattern);
}

} // namespace

TimeSeriesFilter BuildTimeSeriesFilter(FilterType range)
{
    const QDateTime now = Engine::Clock::Now();
    const Window window = WindowOf(range);
    return {
        .fromDate = TimeUtils::ToRoundTripText(now.addDays(-window.days)),
        .toDate = TimeUtils::ToRoundTripText(now),
        .aggregationMethod = Engine::EnumName(AggregationMethodEnum::Average),
        .aggregationPeriod = Engine::EnumName(window.period),
    };
}

TimeSeries AggregateTimeSeries(const TimeSeries& series, std::size_t maxPoints)
{
    // A series that is short enough comes back as it is, with its values unrounded.
    if (!series.DataPoints || series.DataPoints->size() <= maxPoints)
        return series;

    const auto& points = *series.DataPoints;
    std::vector<TimeSeriesDataPoint> buckets;
    for (std::size_t bucket = 0; bucket < maxPoints; ++bucket) {
        // In integers: floating point can round the last bound down, and lose the newest reading.
        const std::size_t start = points.size() * bucket / maxPoints;
        // The next bucket starts where this one ends, so no reading is skipped or counted twice: 5
        // points in 2 buckets give 0 to 2 and 2 to 5. There are more points than buckets here, so
        // no bucket is empty and the average never divides by zero.
        const std::size_t end = points.size() * (bucket + 1) / maxPoints;
        double sum = 0;
        for (std::size_t index = start; index < end; ++index)
            sum += points[index].Value;
        buckets.push_back({points[start].Timestamp, RoundValue(sum / double(end - start))});
    }
    return {series.AttributeName, series.DeviceId, series.DeviceType, std::move(buckets)};
}

double RoundValue(double value)
{
    return std::nearbyint(value * 100) / 100;
}

Stamp ParseTimestamp(const QString& timestamp)
{
    const auto time = TimeUtils::ParseTimestamp(timestamp);
    if (!time)
        return {};
    bool isNumber = false;
    const double number = timestamp.toDouble(&isNumber);
    // A numeric stamp keeps its fraction of a second, which whole epoch seconds would drop.
    return {isNumber ? number : double(time->toSecsSinceEpoch()), time->offsetFromUtc()};
}

LineChart::LabelMap ApplyAxisLabels(const SensorGraphData& series, FilterType range)
{
    std::vector<Stamp> stamps;
    for (std::size_t index = 0; index < series.TimeIndexes.size(); ++index)
        stamps.push_back(
            {series.TimeIndexes[index], index < series.TimeOffsets.size() ? series.TimeOffsets[index] : 0});
    return ApplyAxisLabels(stamps, range);
}

LineChart::LabelMap ApplyAxisLabels(const std::vector<Stamp>& times, FilterType range)
{
    LineChart::LabelMap labels;
    const int count = int(times.size());
    // 30 points give a step of 6, which labels 0, 6, 12, 18 and 24, and the last point, 29,
    // besides. The minimum of 1 keeps the modulo below from dividing by zero when there are fewer
    // than 5 points.
    const int step = std::max(1, count / 5);
    QString lastMonth;
    for (int index = 0; index < count; ++index) {
        if (range == FilterType::Week) {
            labels[index] = PeriodName(times[index], u"ddd");
        } else if (range == FilterType::Month) {
            labels[index] = index % step == 0 || index == count - 1 ? PeriodName(times[index], u"MMM dd") : QString();
        } else if (range == FilterType::Year) {
            const QString month = PeriodName(times[index], u"MMM");
            // The exchange hands back the previous point's month, so Jan, Jan, Feb gives Jan, an
            // empty label, Feb.
            labels[index] = std::exchange(lastMonth, month) == month ? QString() : month;
        }
    }
    return labels;
}

void AddSmoothedCurvePoints(LineChart::Curve& curve, const std::vector<double>& values)
{
    if (values.empty())
        return;
    const int last = int(values.size()) - 1;
    // Clamping repeats the end values as the missing neighbours of the first and last segments.
    const auto at = [&](int index) { return values[std::clamp(index, 0, last)]; };
    curve.first = QPointF(0, at(0));
    for (int from = 0, to = 1; to <= last; ++from, ++to) {
        // For the values 0, 6, 0 the first segment has control heights of 0 + (6 - 0) / 6 = 1 and
        // 6 - (0 - 0) / 6 = 6.
        curve.segments.push_back({
            .control1 = {from + 1.0 / 3, at(from) + (at(to) - at(from - 1)) / 6},
            .control2 = {to - 1.0 / 3, at(to) - (at(to + 1) - at(from)) / 6},
            .end = {double(to), at(to)},
        });
    }
}

} // namespace SensorSeries

} // namespace Tillora
