/*
 * Declares static calls that keep no state: reads of devices and their time series, and writes of
 * a device's facility and position. SensorMarkerService uses the position writes and reduces their
 * answers to a bool.
 */
#pragma once

#include "backend/Results.h"
#include "records/devices/DeviceOperations.h"
#include "records/devices/TimeSeries.h"

namespace Tillora {

/// The operations on sensors, their readings and their positions.
class DeviceRequests {
public:
    // Either id may be left out.
    static Answer<DevicesResponseData> GetDevices(const std::optional<QString>& organizationId,
                                                  const std::optional<QString>& projectId);
    static Answer<AssignDeviceToProjectResponseData> AssignDeviceToProject(const AssignDeviceToProjectPayload& payload);
    static Answer<RemoveDeviceFromProjectResponseData>
    RemoveDeviceFromProject(const RemoveDeviceFromProjectPayload& payload);
    // A successful exchange is not enough to know that the device was placed: the answer's
    // SetDevicePosition field confirms it, and the two writes below have such a field too.
    static Answer<SetDevicePositionResponseData> SetDevicePosition(const SetDevicePositionParams& params);
    // Needs the id of a scene object that exists already.
    static Answer<UpdateDevicePositionResponseData> UpdateDevicePosition(const UpdateDevicePositionParams& params);
    static Answer<UnsetDevicePositionResponseData> UnsetDevicePosition(const UnsetDevicePositionParams& params);
    /// The backend cannot look up one device: the answer has all of the facility's.
    static Answer<DevicesResponseData> GetDeviceById(const QString& deviceId, const QString& projectId);
    static Answer<TimeSeriesResponseData> GetTimeSeries(const QString& deviceId, const QString& attributeName,
                                                        const std::optional<TimeSeriesFilter>& filter);
};

} // namespace Tillora
