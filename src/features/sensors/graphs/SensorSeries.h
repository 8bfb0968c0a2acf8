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

/// Unix seconds; 0 for a text that is no time.
double ParseTimestamp(const QString& timestamp);

/// In local time. Empty for the ranges whose axis shows plain numbers.
LineChart::LabelMap ApplyAxisLabels(const std::vector<double>& times, FilterType range);

/// Makes `curve` a Catmull-Rom spline through the values, placed by their index.
void AddSmoothedCurvePoints(LineChart::Curve& curve, const std::vector<double>& values);

} // namespace SensorSeries

} // namespace Tillora
