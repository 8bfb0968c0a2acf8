#pragma once

#include "records/devices/DeviceData.h"
#include "records/devices/TimeSeries.h"

namespace Tillora {

/// Made-up devices and readings, for trying the graphs without real sensors.
class DummySensorDataProvider {
public:
    static DeviceList GetDummyDevices();
    /// A noisy wave that suits the attribute, up to now.
    static TimeSeries GetDummyTimeSeries(const QString& deviceId, const QString& attributeName, FilterType range);
};

} // namespace Tillora
