/*
 * Checks how device records turn technical names into labels, pick out sensor readings and keep
 * timestamps, mostly on JSON given in the test.
 */
#include "engine/json/Json.h"
#include "records/devices/DeviceData.h"
#include "records/devices/TimeSeries.h"
#include "support/RuntimeTest.h"

using namespace Tillora;
namespace Json = Engine::Json;

TEST(DeviceRecords, TechnicalNamesBecomeLabels)
{
    // A version at the end is dropped, but one at the start stays, as does a text that is nothing
    // but a version.
    for (const auto& [raw, label] :
         {std::pair("soil-moisture_v2", "Soil Moisture"), {"V2-sensor", "V2 Sensor"}, {"v1234", "V1234"}, {"", ""}})
        EXPECT_EQ(DeviceData::FormatType(raw), label);

    // Underscored names lose a trailing number and get capitals. Camel-case names are only split,
    // so "relative" keeps its small letter and PM25 stays in one piece.
    for (const auto& [name, label] : {std::pair("air_TEMPERATURE_2", "Air Temperature"),
                                      {"relativeHumidity", "relative Humidity"},
                                      {"PM25Value", "PM25 Value"}})
        EXPECT_EQ(DeviceAttribute{name}.GetDisplayName(), label);

    EXPECT_EQ(DeviceMetadata{"CEL"}.GetDisplaySymbol(), "°C");
    EXPECT_EQ(DeviceMetadata{"XYZ"}.GetDisplaySymbol(), "XYZ");
    // A symbol given explicitly wins over the one derived from the unit code.
    EXPECT_EQ((DeviceMetadata{.UnitCode = "CEL", .UnitSymbol = "K"}.GetDisplaySymbol()), "K");
}

TEST(DeviceRecords, OnlyDynamicNumbersAreReadings)
{
    // Only "c" is a reading: "a" has an object for its value, and "b" has a null isDynamic and no
    // value. The measurement's text carries its own quotes, which the category must strip. The
    // null name makes the display name come from the type.
    const auto device = Json::Read<DeviceData>(R"({"type": "temperature_sensor", "name": null, "attributes": [
        {"name": "measurement", "type": "Text", "value": "\"air_quality\""},
        {"name": "a", "type": "number", "value": {}, "metadata": {"isDynamic": true}},
        {"name": "b", "type": "Number", "metadata": {"isDynamic": null}},
        {"name": "c", "type": "Number", "value": 21.5, "metadata": {"isDynamic": true}}],
        "sceneObjects": [{"transform": {"data": [1, 2, 3]}}]})");

    EXPECT_EQ(device.DisplayName(), "Temperature Sensor");
    EXPECT_EQ(device.MeasurementCategory(), "Air Quality");
    EXPECT_EQ(device.SensorReadingCount(), 1);
    EXPECT_EQ(device.PrimarySensorAttribute().value().Value.Number(), 21.5);
    EXPECT_FALSE(device.HasPosition());
    // Three numbers do not make a transform, but the identity matrix does, even though it places
    // the device at the origin.
    device.SceneObjects[0]->SetTransformMatrix({});
    EXPECT_TRUE(device.HasPosition());
}

TEST(DeviceRecords, ANumericTimestampIsKeptAsItsText)
{
    // The number is written out without its fraction or an exponent.
    EXPECT_EQ(Json::Read<TimeSeriesDataPoint>(R"({"timestamp": 1700000000.0, "value": 1})").Timestamp, "1700000000");
}
