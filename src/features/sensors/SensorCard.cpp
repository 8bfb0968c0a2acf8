/*
 * Fills a sensor card from a device and passes clicks on with the device's id and data. The texts
 * are set once per call, except the age of the last update, which is handed to a watch as a
 * callback.
 */
#include "features/sensors/SensorCard.h"

#include "core/TimeWatch.h"

namespace Tillora {

namespace {

QString LatestValue(const DeviceData& device)
{
    const auto reading = device.PrimarySensorAttribute();
    if (!reading)
        return "No readings";
    return Format("{0}: {1}{2}", reading->GetDisplayName(), reading->Value.ToString(),
                  reading->Metadata ? reading->Metadata->GetDisplaySymbol() : QString());
}

} // namespace

void SensorCard::Initialize(const std::shared_ptr<DeviceData>& deviceData)
{
    device = deviceData;
    sensorId = device->Id;

    const int readings = device->SensorReadingCount();
    Set(sensorNameText, device->DisplayName());
    Set(latestValueText, LatestValue(*device));
    Set(weatherStationText, device->MeasurementCategory());
    // Three readings give "3 sensors"; with none, the device's type is shown instead.
    Set(sensorTypeText, readings > 0 ? Format("{0} sensors", readings) : device->Type);
    // A time of zero or less means that no update is known.
    TimeWatch::Of(*this).Watch(
        [this] { Set(lastUpdatedText, device->LastUpdated > 0 ? FormatLastUpdated(device->LastUpdated) : "N/A"); });
    Set(statusIndicator, device->IsActive() ? activeColor : inactiveColor);
}

void SensorCard::Click() const
{
    SensorCardClicked.Raise(sensorId);
    SensorCardClickedWithData.Raise(device);
}

QString SensorCard::FormatLastUpdated(double unixSeconds)
{
    // Ages are rounded down: 59.5 minutes give "59 min ago", 90 give "1 hours ago" and 1500 give
    // "1 days ago". A time ahead of the clock makes this negative and reads "Just now".
    const double minutes = (double(Clock::Now().toSecsSinceEpoch()) - std::trunc(unixSeconds)) / 60;
    if (minutes < 1)
        return "Just now";
    if (minutes < 60)
        return Format("{0} min ago", std::floor(minutes));
    if (minutes < 24 * 60)
        return Format("{0} hours ago", std::floor(minutes / 60));
    return Format("{0} days ago", std::floor(minutes / (24 * 60)));
}

} // namespace Tillora
