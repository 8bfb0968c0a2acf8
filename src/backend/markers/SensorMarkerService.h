#pragma once

#include "backend/Results.h"
#include "records/devices/DeviceData.h"

#include <QQuaternion>
#include <QVector3D>

namespace Tillora {

/// Knows how the backend keeps a sensor's position: as a scene object in one of the facility's spaces, whose external
/// reference names the device. Poses are relative to the root of the space's anchor group.
class SensorMarkerService {
public:
    /// Replaces each device's `SceneObjects` by those that place it in the facility. After a failure, which is not
    /// reported here, the devices are left alone, and whether they have a place is not known.
    static Async<GraphQLOutcome> FetchDevicePositionsAsync(QString facilityId, DeviceList devices);
    /// Replaces the device's `SceneObjects` by the backend's, and gives the first one's id: empty when the backend
    /// keeps no position of the device, none when it could not be read (the device is then left alone).
    static Async<std::optional<QString>> RefreshDeviceSceneObjectIdAsync(QString facilityId,
                                                                         std::shared_ptr<DeviceData> device);

    // True when the backend has carried out the write. The device records are left alone.
    static Async<bool> SetDevicePositionAsync(QString deviceId, QString projectId, QString localizationProviderID,
                                              QVector3D localPos, QQuaternion localRot);
    static Async<bool> UpdateDevicePositionAsync(QString deviceId, QString projectId, QString sceneObjectId,
                                                 QVector3D localPos, QQuaternion localRot);
    static Async<bool> UnsetDevicePositionAsync(QString deviceId, QString projectId, QString sceneObjectId);

    /// Gives the device one scene object at that place, with the id of the one it had: empty when it had none, since
    /// only the backend gives ids.
    static void UpdateLocalDevicePosition(const std::shared_ptr<DeviceData>& device,
                                          const QString& localizationProviderID, const QVector3D& localPos,
                                          const QQuaternion& localRot);
    static void ClearLocalDevicePosition(const std::shared_ptr<DeviceData>& device);
};

} // namespace Tillora
