/*
 * Maps the device operations to GraphQL documents and their variables. Query and Mutate give an
 * Operation, which the method's return type converts to an Answer: that conversion picks the
 * response record and sends the request. The keys of each variables object have to match the
 * variables that its document declares. Assignment and removal wrap their payload in one input
 * variable, while the position writes pass separate ones.
 */
#include "backend/requests/DeviceRequests.h"

#include "backend/requests/Operation.h"

namespace Tillora {

Answer<DevicesResponseData> DeviceRequests::GetDevices(const std::optional<QString>& organizationId,
                                                       const std::optional<QString>& projectId)
{
    // Both ids are handed on as they are, with no check that one of them is given.
    return Query("devices/Devices", Json::Object({{"organizationId", organizationId}, {"projectId", projectId}}));
}

Answer<AssignDeviceToProjectResponseData>
DeviceRequests::AssignDeviceToProject(const AssignDeviceToProjectPayload& payload)
{
    return Mutate("devices/AssignDeviceToProject", Json::Object({{"input", payload}}));
}

Answer<RemoveDeviceFromProjectResponseData>
DeviceRequests::RemoveDeviceFromProject(const RemoveDeviceFromProjectPayload& payload)
{
    return Mutate("devices/RemoveDeviceFromProject", Json::Object({{"input", payload}}));
}

Answer<SetDevicePositionResponseData> DeviceRequests::SetDevicePosition(const SetDevicePositionParams& params)
{
    // The position is a matrix payload, such as MarkerPose::ToPayload builds, and the provider id
    // says which space it is relative to.
    return Mutate("devices/SetDevicePosition",
                  Json::Object({{"deviceId", params.DeviceId},
                                {"projectId", params.ProjectId},
                                {"localizationProviderID", params.LocalizationProviderID},
                                {"position", params.Position}}));
}

Answer<UpdateDevicePositionResponseData> DeviceRequests::UpdateDevicePosition(const UpdateDevicePositionParams& params)
{
    // GraphQL variable names are case-sensitive, so the mixed endings matter: deviceId and
    // projectId, but sceneObjectID.
    return Mutate("devices/UpdateDevicePosition",
                  Json::Object({{"deviceId", params.DeviceId},
                                {"projectId", params.ProjectId},
                                {"sceneObjectID", params.SceneObjectID},
                                {"position", params.Position}}));
}

Answer<UnsetDevicePositionResponseData> DeviceRequests::UnsetDevicePosition(const UnsetDevicePositionParams& params)
{
    return Mutate(
        "devices/UnsetDevicePosition",
        Json::Object(
            {{"deviceId", params.DeviceId}, {"projectId", params.ProjectId}, {"sceneObjectID", params.SceneObjectID}}));
}

// The device id is left unnamed because it takes no part in the request. A caller has to pick the
// device out of the answer by its id.
Answer<DevicesResponseData> DeviceRequests::GetDeviceById(const QString& /*deviceId*/, const QString& projectId)
{
    return Query("devices/ProjectDevices", Json::Object({{"projectId", projectId}}));
}

Answer<TimeSeriesResponseData> DeviceRequests::GetTimeSeries(const QString& deviceId, const QString& attributeName,
                                                             const std::optional<TimeSeriesFilter>& filter)
{
    return Query("devices/TimeSeries",
                 Json::Object({{"deviceId", deviceId}, {"attributeName", attributeName}, {"filter", filter}}));
}

} // namespace Tillora
