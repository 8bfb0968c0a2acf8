/*
 * Carries out the three changes to a sensor's position (placing, moving and removing), each as an
 * immediate check followed by a coroutine that waits for the backend. The check hands the
 * coroutine the session number, device, project id and, for a new place, the pose by value, so a
 * write can finish for its own device even after the manager has turned to another. An accepted
 * change reaches the device's record in any session, while mode, markers and events change only if
 * IsCurrent still holds. The writing flag lets one write run at a time: it is set before the
 * coroutine starts and released when a still current write ends.
 */
#include "backend/markers/SensorMarkerService.h"
#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/SessionRecords.h"
#include "features/ar/sensors/SensorMarkerManager.h"
#include "placement/markers/BounceTween.h"
#include "toolkit/Feedback.h"

// What the sensor marker manager writes to the backend. Each write shows its outcome only when the backend has
// answered: until then the marker stays where it is, and a failure leaves what is stored on screen.
namespace Tillora {
namespace {

/// On a child of the marker, whose root the manager moves.
void Bounce(const InspectionMarkerInteractable* marker)
{
    if (auto* bounce = marker ? marker->GetComponentInChildren<BounceTween>() : nullptr)
        bounce->Punch();
}

void NotifyFailure(const QString& what)
{
    NotifyNegative("Request Error", Format("The sensor's position could not be {0}.", what));
}

} // namespace

void SensorMarkerManager::ConfirmPlacement()
{
    if (_currentMode != Mode::Placing || !_placingMarkerInteractable)
        return Log::Warning("[SensorMarkerManager] Cannot confirm: Not in placing mode");
    if (writing)
        return Log::Warning("[SensorMarkerManager] Cannot confirm: the position is being written");
    if (!HasValidPlacementLocation())
        return Log::Warning("[SensorMarkerManager] Cannot confirm: No valid surface");

    // Read only after the surface check, because the pose comes from the last hit. The same value
    // goes into the marker's data and to the backend, so the two agree.
    const LocalPose pose = LastHitLocalPose();
    _placingMarkerData->localPosition = SerializableVector3(pose.position);
    _placingMarkerData->localRotation = SerializableQuaternion(pose.rotation);
    Bounce(_placingMarkerInteractable);
    DeselectCurrentMarker();

    // Without a desired group the provider id is sent empty.
    const auto& group = Data().DesiredAnchorGroup;
    const QString providerId = group ? GetProviderID(*group) : QString();
    // Set before the write starts, so that a second confirm or a delete is refused from here on.
    SetWriting(true);
    // The session number is passed by value: a write begun in session 3 finds IsCurrent(3) false
    // once the counter has reached 4, and then leaves the screen alone.
    WritePlacement(sessions, _currentDevice, _currentProjectId, providerId, pose);
}

Async<> SensorMarkerManager::WritePlacement(int session, std::shared_ptr<DeviceData> device, QString projectId,
                                            QString providerId, LocalPose pose)
{
    const QString deviceId = device ? device->Id : QString();
    // The id of the position is read in a second request, and only after the backend has accepted
    // the position itself.
    const bool stored = co_await SensorMarkerService::SetDevicePositionAsync(deviceId, projectId, providerId,
                                                                             pose.position, pose.rotation);
    QString sceneObjectId;
    if (stored) {
        const auto read = co_await SensorMarkerService::RefreshDeviceSceneObjectIdAsync(projectId, device);
        // A failed read and an empty id are treated alike here: both give an empty string and lead
        // to the local update below.
        sceneObjectId = read.value_or("");
        // The device has its place, whose id a move or a removal reads again.
        if (sceneObjectId.isEmpty())
            SensorMarkerService::UpdateLocalDevicePosition(device, providerId, pose.position, pose.rotation);
    } else {
        Log::Error("[SensorMarkerManager] Failed to set device position on backend");
        NotifyFailure("saved");
    }
    // A late answer changes its own device's record, and never what a later screen works on.
    if (!IsCurrent(session))
        co_return;

    if (stored) {
        // This has to come before OnSensorPlaced, whose handler in the workflow controller takes
        // its device from this field.
        if (AppGlobals::Instance)
            Data().SelectedSensorDevice = device;
        _currentSceneObjectId = sceneObjectId;
        // The marker goes by the scene object id if there is one, otherwise by the device id: "s7"
        // and "d3" give "s7", an empty id and "d3" give "d3".
        const QString markerId = sceneObjectId.isEmpty() ? deviceId : sceneObjectId;
        if (_placingMarkerInteractable) {
            _placingMarkerInteractable->Initialize(markerId, deviceId);
            _placingMarkerInteractable->SetLabel(device ? device->DisplayName() : QString());
        }
        // It stays: no longer the marker being placed, but the device's own.
        ClearPlacingState();
        Log::Info("[SensorMarkerManager] Sensor placed. SceneObjectId={0}", markerId);
    }
    // Placing ends after a failure too; only a stored position is announced, once the mode and the
    // writing flag have been reset.
    EndPlacement();
    if (stored)
        OnSensorPlaced.Raise();
}

// Answers from the known id without a request where it can. The callers read an empty answer
// differently: a removal counts it as done, a move counts it as failed because there is nothing to
// update.
Async<std::optional<QString>> SensorMarkerManager::StoredPositionId(int session, std::shared_ptr<DeviceData> device,
                                                                    QString projectId)
{
    if (!_currentSceneObjectId.isEmpty())
        co_return _currentSceneObjectId;
    const auto read = co_await SensorMarkerService::RefreshDeviceSceneObjectIdAsync(projectId, device);
    // An answer for an earlier session still goes back to its caller but is not kept, since the
    // kept id belongs to the device shown now.
    if (!read)
        Log::Error("[SensorMarkerManager] The id of the device's position could not be read");
    else if (IsCurrent(session))
        _currentSceneObjectId = *read;
    co_return read;
}

// The event comes last because the workflow controller answers it by redrawing its buttons from
// the mode and the writing flag.
void SensorMarkerManager::EndPlacement()
{
    SetWriting(false);
    SetMode(Mode::Idle);
    OnPlacementModeEnded.Raise();
}

void SensorMarkerManager::ConfirmReposition()
{
    if (_currentMode != Mode::Repositioning || !_selectedMarker || !HasValidPlacementLocation() || writing)
        return Log::Warning("[SensorMarkerManager] Cannot confirm reposition");

    // The marker moves to the hit before the backend has answered; if the write fails,
    // WriteReposition puts it back at the original world pose.
    const Engine::Pose hit = indicator->LastHitPose();
    _selectedMarker->GetTransform()->SetPositionAndRotation(hit.position, hit.rotation);
    const LocalPose pose = CalculateLocalPose(hit.position, hit.rotation);
    Bounce(_selectedMarker);
    SetWriting(true);
    WriteReposition(sessions, _currentDevice, _currentProjectId, pose);
}

Async<> SensorMarkerManager::WriteReposition(int session, std::shared_ptr<DeviceData> device, QString projectId,
                                             LocalPose pose)
{
    const QString deviceId = device ? device->Id : QString();
    const auto sceneObjectId = co_await StoredPositionId(session, device, projectId);
    bool stored = false;
    // No update is sent without an id, so both an unreadable and an empty id end in the failure
    // branch.
    if (sceneObjectId && !sceneObjectId->isEmpty()) {
        stored = co_await SensorMarkerService::UpdateDevicePositionAsync(deviceId, projectId, *sceneObjectId,
                                                                         pose.position, pose.rotation);
    }
    if (!stored) {
        Log::Error("[SensorMarkerManager] Failed to update device position on backend");
        NotifyFailure("updated");
        // The selection is checked again after the waits. In a later session it may be another
        // device's marker, which must not be moved to this one's old place.
        if (IsCurrent(session) && _selectedMarker)
            _selectedMarker->GetTransform()->SetPositionAndRotation(_originalWorldPos, _originalWorldRot);
    } else {
        const auto& group = AppGlobals::Instance ? Data().DesiredAnchorGroup : nullptr;
        const QString providerId = group ? GetProviderID(*group) : QString();
        std::optional<QString> refreshed;
        // The refresh needs both ids. If either is empty, the result stays unset and the local
        // update below records the new pose.
        if (!providerId.isEmpty() && !projectId.isEmpty())
            refreshed = co_await SensorMarkerService::RefreshDeviceSceneObjectIdAsync(projectId, device);
        // Without the backend's answer, the record keeps the place that it has accepted.
        if (!refreshed)
            SensorMarkerService::UpdateLocalDevicePosition(device, providerId, pose.position, pose.rotation);
        // An empty answer does not overwrite the id already held.
        if (refreshed && !refreshed->isEmpty() && IsCurrent(session)) {
            _currentSceneObjectId = *refreshed;
            Log::Info("[SensorMarkerManager] Scene object ID refreshed to: {0}", *refreshed);
        }
        Log::Info("[SensorMarkerManager] Sensor position updated successfully");
    }
    if (!IsCurrent(session))
        co_return;
    if (stored && AppGlobals::Instance)
        Data().SelectedSensorDevice = device;
    EndReposition();
    if (stored)
        OnSensorRepositioned.Raise();
}

// Stored and failed moves both end here. A failed one must have put its marker back first, because
// that step still needs the selection that is dropped here.
void SensorMarkerManager::EndReposition()
{
    SetWriting(false);
    SetMode(Mode::Idle);
    DeselectCurrentMarker();
}

// Only starts the removal: the marker stays on screen until WriteRemoval has its answer.
void SensorMarkerManager::DeleteMarker()
{
    if (!_selectedMarker)
        return Log::Warning("[SensorMarkerManager] Cannot delete: No marker selected");
    if (writing)
        return Log::Warning("[SensorMarkerManager] Cannot delete: a position is being written");
    SetWriting(true);
    WriteRemoval(sessions, _currentDevice, _currentProjectId);
}

// Three cases follow from the id: "s7" sends the removal request, an empty id counts as removed
// without one, and an unreadable id is a failure that leaves the marker and the record as they
// are.
Async<> SensorMarkerManager::WriteRemoval(int session, std::shared_ptr<DeviceData> device, QString projectId)
{
    const QString deviceId = device ? device->Id : QString();
    const auto sceneObjectId = co_await StoredPositionId(session, device, projectId);
    // A position that the backend no longer keeps is removed already.
    bool removed = sceneObjectId && sceneObjectId->isEmpty();
    if (sceneObjectId && !sceneObjectId->isEmpty())
        removed = co_await SensorMarkerService::UnsetDevicePositionAsync(deviceId, projectId, *sceneObjectId);
    if (!removed) {
        Log::Error("[SensorMarkerManager] Failed to unset device position on backend");
        NotifyFailure("removed");
    } else {
        Log::Info("[SensorMarkerManager] Sensor position unset successfully");
        // Done before the session check, so that the record loses its position even when another
        // device is on screen by now.
        SensorMarkerService::ClearLocalDevicePosition(device);
    }
    if (!IsCurrent(session))
        co_return;
    SetWriting(false);
    if (removed) {
        if (AppGlobals::Instance)
            Data().SelectedSensorDevice = device;
        // If the old id were kept, StoredPositionId would hand it to the next move or removal
        // instead of asking the backend.
        _currentSceneObjectId.clear();
        RemoveSelectedMarker();
    }
}

void SensorMarkerManager::RemoveSelectedMarker()
{
    // The local reference still names the marker after the field is cleared. Clearing comes first
    // so that listeners to the events below already find nothing selected.
    const Ref marker = _selectedMarker;
    _selectedMarker = nullptr;
    if (marker)
        spawner->DestroyMarker(marker->GetTransform());
    OnMarkerDeselected.Raise();
    OnSensorDeleted.Raise();
}

} // namespace Tillora
