#pragma once

#include "engine/json/Describe.h"

#include <QColor>

namespace Tillora {

enum class AggregationMethodEnum { Average, Sum, Min, Max, Count };
BOOST_DESCRIBE_ENUM(AggregationMethodEnum, Average, Sum, Min, Max, Count)

enum class AggregationPeriodEnum { Second, Minute, Hour, Day, Month, Year };
BOOST_DESCRIBE_ENUM(AggregationPeriodEnum, Second, Minute, Hour, Day, Month, Year)

/// The time range of a sensor's graph.
enum class FilterType { Day, Week, Month, Year, Range };
BOOST_DESCRIBE_ENUM(FilterType, Day, Week, Month, Year, Range)

/// `Timestamp` is ISO 8601 with an offset, or the digits of Unix seconds.
struct TimeSeriesDataPoint {
    QString Timestamp;
    double Value = 0;
};
BOOST_DESCRIBE_STRUCT(TimeSeriesDataPoint, (), (Timestamp, Value))

struct TimeSeries {
    QString AttributeName;
    QString DeviceId;
    QString DeviceType;
    std::optional<std::vector<TimeSeriesDataPoint>> DataPoints; ///< Absent is a failure; empty is no readings.
};
BOOST_DESCRIBE_STRUCT(TimeSeries, (), (AttributeName, DeviceId, DeviceType, DataPoints))

/// The dates are as TimeUtils::ToRoundTripText writes them; method and period are names of the enumerations above.
struct TimeSeriesFilter {
    std::optional<QString> fromDate;
    std::optional<QString> toDate;
    std::optional<QString> lastN;
    std::optional<QString> aggregationMethod;
    std::optional<QString> aggregationPeriod;
};
BOOST_DESCRIBE_STRUCT(TimeSeriesFilter, (), (fromDate, toDate, lastN, aggregationMethod, aggregationPeriod))

struct TimeSeriesResponseData {
    std::optional<Tillora::TimeSeries> TimeSeries;
};
BOOST_DESCRIBE_STRUCT(TimeSeriesResponseData, (), (TimeSeries))

/// One sensor's line in a chart.
struct SensorGraphData {
    QString SensorId;
    QString CategoryName;
    std::vector<double> TimeIndexes;
    std::vector<int>
        TimeOffsets; ///< Of each point's stamp: the seconds east of UTC of the zone that it was written in.
    std::vector<double> SensorValues;
    QColor LineColor;
};

} // namespace Tillora
