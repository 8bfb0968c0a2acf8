/*
 * Builds demo devices and reading series from fixed tables. GetDummyDevices turns each DemoDevice
 * row into a DeviceData with its attributes, and GetDummyTimeSeries joins a Quantity, found by
 * attribute name, with a Sampling, chosen by range, into time-stamped points. The name in a
 * Quantity links the two: it becomes the attribute's name and is what a later lookup compares.
 */
#include "devpages/facilities/DummySensorDataProvider.h"

#include "core/text/TimeUtils.h"
#include "engine/runtime/Vocabulary.h"
#include "features/sensors/graphs/SensorSeries.h"

#include <QRandomGenerator>

namespace Tillora {

namespace {

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

struct Quantity {
    const char* name;
    const char* unitName;
    const char* unitSymbol;
    // The middle of the made-up values and the farthest they swing from it: 22 and 8 keep
    // temperatures between 14 and 30.
    double base;
    double variance;
};

constexpr Quantity Temperature{"temperature", "Degrees Celsius", "°C", 22, 8};
constexpr Quantity Humidity{"humidity", "Percent", "%", 65, 20};
constexpr Quantity WindSpeed{"windSpeed", "Meters per second", "m/s", 3, 4};
constexpr Quantity Pressure{"pressure", "Hectopascals", "hPa", 1013, 10};
constexpr Quantity SolarRadiation{"solarRadiation", "Watts per square meter", "W/m²", 400, 200};
constexpr Quantity Precipitation{"precipitation", "Millimeters", "mm", 1.5, 3};

Quantity QuantityNamed(const QString& name)
{
    for (const Quantity& quantity : {Temperature, Humidity, WindSpeed, Pressure, SolarRadiation, Precipitation}) {
        if (name == quantity.name)
            return quantity;
    }
    // An unknown name still gets a series, between 40 and 60. The text pointers are null here, so
    // callers may use the numbers only.
    return {.base = 50, .variance = 10};
}

struct DemoDevice {
    const char* name;
    int ageInDays;
    std::vector<std::pair<Quantity, double>> readings; ///< The first gives the device its type.
    // How many days back LastUpdated is set; 0 makes the device look updated just now.
    int silentDays = 0;
};

const std::vector<DemoDevice> DemoDevices{
    {"Greenhouse Temp Sensor", 30, {{Temperature, 23.5}}},
    {"Soil Moisture Probe", 60, {{Humidity, 62.1}}},
    {"Field Weather Station", 90, {{Temperature, 18.2}, {Humidity, 71.0}, {WindSpeed, 3.4}, {Pressure, 1013.2}}},
    {"Solar Radiation Meter", 45, {{SolarRadiation, 420.0}}, 3},
    {"Rain Gauge", 20, {{Precipitation, 2.4}}},
    {"Storage Room Temp Sensor", 15, {{Temperature, 19.8}}},
    {"Outdoor Temp Sensor", 50, {{Temperature, 15.3}}},
    {"Drip Irrigation Moisture", 25, {{Humidity, 55.7}}},
};

// Points lie `step` seconds apart, the first of them `firstAgo` seconds before now.
struct Sampling {
    int points;
    int step;
    int firstAgo;
};

Sampling SamplingOf(FilterType range)
{
    switch (range) {
    case FilterType::Day:
        return {24, Hour, Day};
    case FilterType::Week:
        // Seven points span six steps, so starting six days ago puts the last one at now.
        return {7, Day, 6 * Day};
    case FilterType::Year:
        return {365, Day, 364 * Day};
    default:
        return {30, Day, 29 * Day};
    }
}

} // namespace

DeviceList DummySensorDataProvider::GetDummyDevices()
{
    const auto now = double(Clock::Now().toSecsSinceEpoch());
    DeviceList devices;
    for (const DemoDevice& demo : DemoDevices) {
        // Ids count from 1 in table order, as size() is read before the device is added. Each row
        // needs at least one reading, since the first supplies Type.
        auto device = std::make_shared<DeviceData>(DeviceData{
            .Id = Format("device-{0:03}", devices.size() + 1),
            .Type = demo.readings.front().first.name,
            .Name = demo.name,
            .DateCreated = now - demo.ageInDays * Day,
            .LastUpdated = now - demo.silentDays * Day,
        });
        for (const auto& [quantity, value] : demo.readings) {
            device->Attributes.push_back({
                .Name = quantity.name,
                .Value = Engine::Json::Value::Parse(QByteArray::number(value)),
                .Metadata = DeviceMetadata{.UnitName = quantity.unitName, .UnitSymbol = quantity.unitSymbol},
            });
        }
        devices.push_back(std::move(device));
    }
    return devices;
}

TimeSeries DummySensorDataProvider::GetDummyTimeSeries(const QString& deviceId, const QString& attributeName,
                                                       FilterType range)
{
    // The fixed seed gives each run the same sequence, but the generator lives on between calls,
    // so repeating a call gives different noise.
    static QRandomGenerator random(42);
    const Quantity quantity = QuantityNamed(attributeName);
    const Sampling sampling = SamplingOf(range);
    const auto first = QDateTime::fromSecsSinceEpoch(Clock::Now().toSecsSinceEpoch() - sampling.firstAgo, Qt::UTC);

    std::vector<TimeSeriesDataPoint> points;
    for (int index = 0; index < sampling.points; ++index) {
        // The sine adds up to 0.5 either way and repeats about every 21 points. The noise adds
        // another -0.5 to 0.5, so swing stays within -1 and 1.
        const double swing = std::sin(0.3 * index) * 0.5 + random.generateDouble() - 0.5;
        points.push_back({TimeUtils::ToRoundTripText(first.addSecs(index * sampling.step)),
                          SensorSeries::RoundValue(quantity.base + quantity.variance * swing)});
    }
    return {.AttributeName = attributeName, .DeviceId = deviceId, .DataPoints = std::move(points)};
}

} // namespace Tillora
