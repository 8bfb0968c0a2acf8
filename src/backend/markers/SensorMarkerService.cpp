/*
 * Reads the scene objects that place devices in a facility's spaces, sends position writes to the
 * backend, and edits the position held in a device record. Both reads take the space provider ids
 * from the shared organization data, ask for the scene objects under those providers, and match
 * them to devices by external reference. The three writes turn the backend's answer into a bool
 * and touch no record, while the two local methods change a record and send nothing. A caller that
 * wants both sides to agree therefore has to do both.
 */
#include "backend/markers/SensorMarkerService.h"

#include "backend/markers/MarkerPose.h"
#include "backend/requests/DeviceRequests.h"
#include "backend/requests/SceneObjectsRequests.h"
#include "core/DataManager.h"

#include <QHash>

namespace Tillora {

namespace {

// Reads the shared organization data as it is at the time of the call. If that holds no suitable
// provider for the facility the list is empty, and both callers then stop without sending a
// request.
QStringList SpaceProviderIds(const QString& facilityId)
{
    QStringList ids;
    for (const auto& provider : Data().OrganizationRelatedData.LocalizationProviders.Items) {
        if (provider->SceneID == facilityId && provider->Group()
            && ProviderSchemaNames::IsSpaceSchema(provider->MetadataSchemaDefinitionName))
            ids.append(provider->Id);
    }
    return ids;
}

Answer<SceneObjectsResponseData> RetrievePlacedObjects(const QString& facilityId, const QStringList& providerIds)
{
    return SceneObjectsRequests().RetrieveSceneObjects(
        {.sceneID = facilityId, .depthLevels = std::vector{0}, .localizationProviderIDs = providerIds});
}

/// Empty for a scene object that stands for anything else.
QString DevicePlacedBy(const SceneObjectData& object)
{
    const auto& reference = object.externalReference;
    return reference && reference->sourceType == "device" ? reference->sourceID : QString();
}

// An exchange that succeeds while its confirmation field is false counts as not done. The response
// data is dereferenced after the success test has passed, so a failed result is not touched. The
// log line shows the combined value, and can read False although the exchange itself went through.
template<class T>
bool CarriedOut(const char* operation, const GraphQLResult<T>& result, bool T::* confirmation)
{
    const bool done = result.IsSuccess && (*result.ResponseData).*confirmation;
    Log::Info("[SensorMarkerService] {0} result: IsSuccess={1}, Error={2}", operation, done ? "True" : "False",
              result.ErrorMessage);
    return done;
}

} // namespace

Async<GraphQLOutcome> SensorMarkerService::FetchDevicePositionsAsync(QString facilityId, DeviceList devices)
{
    // Having no devices, or no spaces to look in, is a success with nothing to do, not an error.
    const GraphQLOutcome nothingToFetch{.IsSuccess = true};
    if (devices.empty())
        co_return nothingToFetch;
    const QStringList providerIds = SpaceProviderIds(facilityId);
    if (providerIds.isEmpty()) {
        Log::Warning("[SensorMarkerService] No space localization providers found for facility");
        co_return nothingToFetch;
    }

    const auto result = co_await RetrievePlacedObjects(facilityId, providerIds);
    if (!result.IsSuccess) {
        Log::Error("[SensorMarkerService] Failed to fetch scene objects: {0}", result.ErrorMessage);
        co_return result;
    }
    const auto& page = result.ResponseData->SceneObjects;
    // A successful answer can still come without the page. That is turned into a failure here,
    // before the records are cleared, so that it is not mistaken for a facility with no placed
    // objects.
    if (!page) {
        Log::Info("[SensorMarkerService] No scene objects returned");
        co_return GraphQLOutcome{.ErrorType = ErrorTypeEnum::SerializationError,
                                 .ErrorMessage = "No scene objects returned"};
    }

    // The answer replaces what an earlier one left: a position removed meanwhile is gone, a moved one moves.
    QHash<QString, std::shared_ptr<DeviceData>> devicesById;
    // Clearing starts after the last early return, which is why a failed fetch leaves the records
    // as they were. Null devices and those without an id are passed over, and for a repeated id
    // the hash keeps the last record.
    for (const auto& device : devices) {
        if (device && !device->Id.isEmpty()) {
            device->SceneObjects.clear();
            devicesById.insert(device->Id, device);
        }
    }
    // Counts scene objects, not devices: one device placed by two objects adds 2.
    int matched = 0;
    for (const auto& object : page->Items) {
        // An object that stands for no device gives an empty id. No record was stored under an
        // empty id, so the lookup gives a null pointer and the object is skipped.
        if (const auto device = devicesById.value(DevicePlacedBy(*object))) {
            device->SceneObjects.push_back(object);
            ++matched;
        }
    }
    Log::Info("[SensorMarkerService] Fetched {0} scene objects, matched {1} to devices", page->Items.size(), matched);
    co_return result;
}

// The arguments are taken by value because the coroutine suspends at the request: its own shared
// pointer keeps the device alive until the answer is written into it.
Async<std::optional<QString>> SensorMarkerService::RefreshDeviceSceneObjectIdAsync(QString facilityId,
                                                                                   std::shared_ptr<DeviceData> device)
{
    const QStringList providerIds = SpaceProviderIds(facilityId);
    // A device without an id has to be turned away here. DevicePlacedBy gives an empty string for
    // objects that place no device, so the filter below would keep those as this device's own.
    if (!device || device->Id.isEmpty() || facilityId.isEmpty() || providerIds.isEmpty())
        co_return std::nullopt;
    const auto result = co_await RetrievePlacedObjects(facilityId, providerIds);
    if (!result.IsSuccess || !result.ResponseData->SceneObjects)
        co_return std::nullopt;

    // The request names spaces, not a device, so the answer also holds other devices' objects,
    // which are erased after the whole list is taken over.
    auto& objects = device->SceneObjects;
    objects = result.ResponseData->SceneObjects->Items;
    std::erase_if(objects, [&](const auto& object) { return DevicePlacedBy(*object) != device->Id; });
    const QString id = objects.empty() ? QString() : objects.front()->id;
    Log::Info("[SensorMarkerService] Refreshed scene object for {0}: id={1}, count={2}", device->DisplayName(), id,
              objects.size());
    co_return id;
}

// Addresses a space by its provider id, whereas UpdateDevicePositionAsync addresses a scene object
// that the backend already keeps.
Async<bool> SensorMarkerService::SetDevicePositionAsync(QString deviceId, QString projectId,
                                                        QString localizationProviderID, QVector3D localPos,
                                                        QQuaternion localRot)
{
    Log::Info("[SensorMarkerService] SetDevicePosition: device={0}, localPos={1}", deviceId,
              MarkerPose::Describe(localPos));
    const auto result = co_await DeviceRequests().SetDevicePosition(
        {deviceId, projectId, localizationProviderID, MarkerPose::ToPayload(localPos, localRot)});
    co_return CarriedOut("SetDevicePosition", result, &SetDevicePositionResponseData::SetDevicePosition);
}

Async<bool> SensorMarkerService::UpdateDevicePositionAsync(QString deviceId, QString projectId, QString sceneObjectId,
                                                           QVector3D localPos, QQuaternion localRot)
{
    Log::Info("[SensorMarkerService] UpdateDevicePosition: device={0}, sceneObject={1}, localPos={2}", deviceId,
              sceneObjectId, MarkerPose::Describe(localPos));
    const auto result = co_await DeviceRequests().UpdateDevicePosition(
        {deviceId, projectId, sceneObjectId, MarkerPose::ToPayload(localPos, localRot)});
    co_return CarriedOut("UpdateDevicePosition", result, &UpdateDevicePositionResponseData::UpdateDevicePosition);
}

// Needs the scene object's id, which a record placed by UpdateLocalDevicePosition may still lack.
// RefreshDeviceSceneObjectIdAsync reads it from the backend.
Async<bool> SensorMarkerService::UnsetDevicePositionAsync(QString deviceId, QString projectId, QString sceneObjectId)
{
    Log::Info("[SensorMarkerService] UnsetDevicePosition: device={0}, sceneObject={1}", deviceId, sceneObjectId);
    const auto result = co_await DeviceRequests().UnsetDevicePosition({deviceId, projectId, sceneObjectId});
    co_return CarriedOut("UnsetDevicePosition", result, &UnsetDevicePositionResponseData::UnsetDevicePosition);
}

void SensorMarkerService::UpdateLocalDevicePosition(const std::shared_ptr<DeviceData>& device,
                                                    const QString& localizationProviderID, const QVector3D& localPos,
                                                    const QQuaternion& localRot)
{
    if (!device)
        return;
    // Builds a new object instead of editing the old one, so whoever else shares the old pointer
    // sees no change.
    const auto object = std::make_shared<SceneObjectData>();
    // Only the backend gives ids: one that it has not given yet is read again before it is used.
    if (!device->SceneObjects.empty() && device->SceneObjects.front())
        object->id = device->SceneObjects.front()->id;
    object->localizationProviderID = localizationProviderID;
    object->transform = MarkerPose::ToMatrix(localPos, localRot);
    // Leaves exactly one object: a device that had two keeps the first one's id and loses the
    // second.
    device->SceneObjects = {object};
    Log::Info("[SensorMarkerService] Local device data updated: HasPosition={0}",
              device->HasPosition() ? "True" : "False");
}

// Changes the local record alone. As long as the backend still keeps the position, a later fetch
// brings it back.
void SensorMarkerService::ClearLocalDevicePosition(const std::shared_ptr<DeviceData>& device)
{
    if (!device)
        return;
    device->SceneObjects.clear();
    Log::Info("[SensorMarkerService] Local device position cleared");
}

} // namespace Tillora
