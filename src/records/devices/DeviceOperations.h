/*
 * Holds the inputs and answers of the operations that assign devices to projects and place them in
 * a scene. The described structs expose their listed members to the JSON code by name, so a member
 * that is added or renamed must be changed in its description as well. The position inputs have no
 * description and serve as plain arguments.
 */
#pragma once

#include "records/devices/DeviceData.h"

namespace Tillora {

struct DevicesResponseData {
    DeviceList Devices;
};
BOOST_DESCRIBE_STRUCT(DevicesResponseData, (), (Devices))

struct AssignDeviceToProjectPayload {
    QString deviceId;
    QString projectId;
};
BOOST_DESCRIBE_STRUCT(AssignDeviceToProjectPayload, (), (deviceId, projectId))

struct AssignDeviceToProjectResponseData {
    // Null until an answer fills it, so test it before use.
    std::shared_ptr<DeviceData> AssignDeviceToProject;
};
BOOST_DESCRIBE_STRUCT(AssignDeviceToProjectResponseData, (), (AssignDeviceToProject))

struct RemoveDeviceFromProjectPayload {
    QString deviceId;
    QString projectId;
};
BOOST_DESCRIBE_STRUCT(RemoveDeviceFromProjectPayload, (), (deviceId, projectId))

struct RemoveDeviceFromProjectResult {
    // Just the id comes back, not a whole device as on assignment.
    QString Id;
};
BOOST_DESCRIBE_STRUCT(RemoveDeviceFromProjectResult, (), (Id))

struct RemoveDeviceFromProjectResponseData {
    std::optional<RemoveDeviceFromProjectResult> RemoveDeviceFromProject;
};
BOOST_DESCRIBE_STRUCT(RemoveDeviceFromProjectResponseData, (), (RemoveDeviceFromProject))

struct SetDevicePositionParams {
    QString DeviceId;
    QString ProjectId;
    // Setting a first position names a localization provider; updating and unsetting name the
    // scene object instead.
    QString LocalizationProviderID;
    TransformMatrixPayloadInput Position;
};

struct SetDevicePositionResponseData {
    // Starts as false, so a response that was not filled in does not pass for a success.
    bool SetDevicePosition = false;
};
BOOST_DESCRIBE_STRUCT(SetDevicePositionResponseData, (), (SetDevicePosition))

struct UpdateDevicePositionParams {
    QString DeviceId;
    QString ProjectId;
    QString SceneObjectID;
    TransformMatrixPayloadInput Position;
};

struct UpdateDevicePositionResponseData {
    bool UpdateDevicePosition = false;
};
BOOST_DESCRIBE_STRUCT(UpdateDevicePositionResponseData, (), (UpdateDevicePosition))

struct UnsetDevicePositionParams {
    QString DeviceId;
    QString ProjectId;
    QString SceneObjectID;
};

struct UnsetDevicePositionResponseData {
    bool UnsetDevicePosition = false;
};
BOOST_DESCRIBE_STRUCT(UnsetDevicePositionResponseData, (), (UnsetDevicePosition))

} // namespace Tillora
