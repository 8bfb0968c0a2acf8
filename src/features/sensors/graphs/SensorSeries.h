#pragma once

#include "features/sensors/chart/LineChart.h"
#include "records/devices/TimeSeries.h"

namespace Tillora {

/// From a time range to a request, and from its answer to what a chart draws.
namespace SensorSeries {

inline constexpr std::size_t MaxPoints = 200;

/// The range that ends now, averaged over periods that suit it.
TimeSeriesFilter BuildTimeSeriesFilter(FilterType range);

/// Averages a longer series down to `maxPoints` points, each at the time of the first that it stands for.
TimeSeries AggregateTimeSeries(const TimeSeries& series, std::size_t maxPoints = MaxPoints);

/// To two decimals, with halves to the even neighbour.
double RoundValue(double value);

/// A point's time: its Unix seconds, and the offset from UTC in seconds of the zone that its stamp was written in. A
/// stamp that is a number has no zone, and counts as UTC; one without an offset counts as the phone's.
struct Stamp {
    double seconds = 0;
    int offset = 0;
};
/// {0, 0} for a text that is no time.
Stamp ParseTimestamp(const QString& timestamp);

/// Each point named by the date that its stamp writes. Empty for the ranges whose axis shows plain numbers.
LineChart::LabelMap ApplyAxisLabels(const std::vector<Stamp>& stamps, FilterType range);
LineChart::LabelMap ApplyAxisLabels(const SensorGraphData& series, FilterType range);

/// Makes `curve` a Catmull-Rom spline through the values, placed by their index.
void AddSmoothedCurvePoints(LineChart::Curve& curve, const std::vector<double>& values);

} // namespace SensorSeries

} // namespace Tillora
