/*
 * Shows a device's sensor marker under the tracked anchor and lets the user place, move and select
 * it. Initialize binds the manager to an anchor and a device, drops earlier markers and spawns the
 * stored one if there is a position. SetMode governs the three modes: outside Idle, a routine
 * keeps the placed or selected marker on the detected surface frame by frame. While writing is
 * set, the marker stays put, and taps, cancelling and new modes are refused. Selection comes back
 * through the markers' static events, filtered to the markers spawned here.
 */
#include "features/ar/sensors/SensorMarkerManager.h"

#include "backend/markers/MarkerPose.h"
#include "engine/scene3d/view/Camera.h"
#include "engine/xr/managers/XrRaycastManager.h"
#include "placement/markers/BounceTween.h"

namespace Tillora {

void SensorMarkerManager::OnWake()
{
    // The fallbacks are resolved first, because the indicator and the input handler below receive
    // these pointers.
    if (!arRaycastManager)
        arRaycastManager = Node::Root()->GetComponentInChildren<Engine::XrRaycastManager>();
    if (!arCamera)
        arCamera = Engine::Camera::Main();
    indicator = std::make_unique<InspectionPlacementIndicator>(arRaycastManager, placementReticleTemplate, GetNode());
    input = std::make_unique<InspectionInputHandler>(arCamera, Engine::Layers::MaskOf(markerLayerMask),
                                                     Engine::Layers::MaskOf(uiLayerMask));
    spawner = std::make_unique<InspectionMarkerSpawner>(markerTemplate, nullptr);
}

void SensorMarkerManager::OnEnable()
{
    input->Enable();
    Listen(input->OnMarkerTapped, &SensorMarkerManager::HandleMarkerTapped);
    Listen(input->OnEmptyTapped, &SensorMarkerManager::HandleEmptyTapped);
    Listen(InspectionMarkerInteractable::OnMarkerSelected, &SensorMarkerManager::HandleMarkerSelected);
    Listen(InspectionMarkerInteractable::OnMarkerDeselected, &SensorMarkerManager::HandleMarkerDeselected);
}

void SensorMarkerManager::OnDisable()
{
    input->Disable();
    // The counter rises on disable and whenever the markers are cleared, so a value noted earlier
    // no longer matches afterwards.
    ++sessions;
    SetWriting(false);
    // Going idle ends the surface routine and destroys a marker that was still being placed.
    SetMode(Mode::Idle);
}

void SensorMarkerManager::SetInputEnabled(bool enabled)
{
    if (enabled)
        input->ResumeInput();
    else
        input->PauseInput();
}

// Expresses a world pose relative to the anchor, and needs a current anchor root. For a unit
// quaternion the conjugate is the inverse, so with the anchor turned 90 degrees about an axis and
// the marker 120 about the same one, the local rotation is 30.
SensorMarkerManager::LocalPose SensorMarkerManager::CalculateLocalPose(const QVector3D& worldPosition,
                                                                       const QQuaternion& worldRotation) const
{
    return {_currentAnchorRoot->InverseTransformPoint(worldPosition),
            _currentAnchorRoot->Rotation().conjugated() * worldRotation};
}

SensorMarkerManager::LocalPose SensorMarkerManager::LastHitLocalPose() const
{
    const Engine::Pose hit = indicator->LastHitPose();
    return CalculateLocalPose(hit.position, hit.rotation);
}

// Replaces the whole context, so it can be called again for another picture or device. Without a
// device the old markers are still cleared and nothing is spawned. The new anchor and device are
// set before the clearing, so a listener told of the deselection already meets the new state.
void SensorMarkerManager::Initialize(const TrackedImageResult& result, std::shared_ptr<DeviceData> device,
                                     std::optional<QString> projectId)
{
    _currentAnchorRoot = result.RootTransform;
    _currentAnchorImageId = result.ImageName;
    _currentSceneObjectId.clear();
    _currentProjectId = projectId.value_or("");
    _currentDevice = std::move(device);
    ClearSpawnedMarkers();
    if (!_currentDevice)
        return;

    const QString name = _currentDevice->DisplayName();
    if (!_currentDevice->HasPosition()) {
        Log::Info("[SensorMarkerManager] Device {0} has no position — ready for placement", name);
        return;
    }
    // Taken only after HasPosition has passed, as front() needs a list that is not empty. Further
    // scene objects are not shown.
    const auto& stored = _currentDevice->SceneObjects.front();
    _currentSceneObjectId = stored->id;
    const QMatrix4x4 matrix = stored->GetTransformMatrix();
    // In a QMatrix4x4 the column with index 3 holds the translation.
    const QVector3D position = matrix.column(3).toVector3D();
    const QQuaternion rotation = Engine::Decompose(matrix).rotation;
    InspectionMarkerData record(_currentAnchorImageId, name, position, rotation);
    record.markerId = _currentSceneObjectId;
    // The record's task link carries the device's id here, in placement as well.
    record.linkedTaskId = _currentDevice->Id;
    Spawn(record, _currentDevice->MeasurementCategory());
    Log::Info("[SensorMarkerManager] Spawned existing sensor marker for {0} at localPos={1}", name,
              MarkerPose::Describe(position));
}

InspectionMarkerInteractable* SensorMarkerManager::Spawn(const InspectionMarkerData& record, const QString& description)
{
    const QString title = _currentDevice ? _currentDevice->DisplayName() : QString();
    return spawner->SpawnMarkerVisualAndGetInteractable(&record, _currentAnchorRoot, title, description);
}

void SensorMarkerManager::StartPlacementMode()
{
    if (!_currentAnchorRoot)
        return Log::Warning("[SensorMarkerManager] Cannot start placement: No anchor tracked");
    if (writing)
        return Log::Warning("[SensorMarkerManager] Cannot start placement: a position is being written");
    // The old selection must go before the mode changes, so that listeners hear of it before the
    // new marker takes its place.
    DeselectCurrentMarker();
    SetMode(Mode::Placing);

    InspectionMarkerData record(_currentAnchorImageId, _currentDevice ? _currentDevice->DisplayName() : QString(), {},
                                {});
    if (_currentDevice)
        record.linkedTaskId = _currentDevice->Id;
    _placingMarkerData = record;
    _placingMarkerInteractable = Spawn(*_placingMarkerData, {});
    // Placing is already the mode, so HandleMarkerSelected stores this marker as selected without
    // raising OnMarkerSelected.
    if (_placingMarkerInteractable)
        _placingMarkerInteractable->Select();
    OnPlacementModeStarted.Raise();
    Log::Info("[SensorMarkerManager] Placement mode started");
}

// Leaving Placing destroys the marker being placed. Code that wants to keep it must call
// ClearPlacingState first, since the check below looks at that reference.
void SensorMarkerManager::SetMode(Mode mode)
{
    const Mode previous = std::exchange(_currentMode, mode);
    if (previous == Mode::Placing && mode != Mode::Placing && _placingMarkerInteractable) {
        spawner->DestroyMarker(_placingMarkerInteractable->GetTransform());
        ClearPlacingState();
    }
    // The component can be disabled before the indicator exists; the mode is recorded all the
    // same.
    if (!indicator)
        return;
    if (mode == Mode::Idle) {
        indicator->Hide();
    } else {
        indicator->Show();
        // Started only on the way out of Idle. A change between Placing and Repositioning keeps
        // the running routine, where a second start would move the marker twice a frame.
        if (previous == Mode::Idle)
            StartRoutine(FollowSurface());
    }
}

Routine SensorMarkerManager::FollowSurface()
{
    while (_currentMode != Mode::Idle) {
        // During a write the marker must stay at the pose being saved, but the routine lives on
        // and resumes if the write ends without a change to Idle.
        if (!writing)
            FollowSurfaceOnce();
        co_await NextFrame();
    }
}

void SensorMarkerManager::FollowSurfaceOnce()
{
    InspectionMarkerInteractable* moved =
        _currentMode == Mode::Placing ? _placingMarkerInteractable.Get() : _selectedMarker.Get();
    // With no surface found, a marker being placed is hidden because it has no valid pose yet. One
    // being repositioned stays visible where it last was.
    if (!indicator->UpdateSurfaceDetection()) {
        if (_currentMode == Mode::Placing && moved)
            moved->SetNodeActive(false);
        return;
    }
    // On a surface the marker itself shows the spot, so the reticle would only cover it.
    indicator->HideVisual();
    if (!moved)
        return;
    const Engine::Pose hit = indicator->LastHitPose();
    moved->SetNodeActive(true);
    moved->GetTransform()->SetPositionAndRotation(hit.position, hit.rotation);
}

void SensorMarkerManager::ClearPlacingState()
{
    _placingMarkerInteractable = nullptr;
    _placingMarkerData.reset();
}

void SensorMarkerManager::CancelPlacement()
{
    if (_currentMode != Mode::Placing)
        return;
    if (writing)
        return Log::Warning("[SensorMarkerManager] Cannot cancel: the position is being written");
    // Deselected while the marker still exists; SetMode destroys it on the next line.
    DeselectCurrentMarker();
    SetMode(Mode::Idle);
    OnPlacementModeEnded.Raise();
    Log::Info("[SensorMarkerManager] Placement cancelled");
}

void SensorMarkerManager::StartRepositionMode()
{
    if (!_selectedMarker)
        return Log::Warning("[SensorMarkerManager] Cannot reposition: No marker selected");
    if (writing)
        return Log::Warning("[SensorMarkerManager] Cannot reposition: a position is being written");
    // The pose is saved before the mode changes, because the surface routine then overwrites it.
    // CancelCurrentOperation puts it back.
    _originalWorldPos = _selectedMarker->GetTransform()->Position();
    _originalWorldRot = _selectedMarker->GetTransform()->Rotation();
    SetMode(Mode::Repositioning);
}

void SensorMarkerManager::CancelCurrentOperation()
{
    if (writing)
        return Log::Warning("[SensorMarkerManager] Cannot cancel: the position is being written");
    if (_currentMode == Mode::Repositioning && _selectedMarker) {
        _selectedMarker->GetTransform()->SetPositionAndRotation(_originalWorldPos, _originalWorldRot);
        SetMode(Mode::Idle);
    } else if (_currentMode == Mode::Placing) {
        CancelPlacement();
    } else {
        // Also reached when the marker being repositioned has gone, so there is no pose to
        // restore.
        SetMode(Mode::Idle);
    }
}

void SensorMarkerManager::DeselectCurrentMarker()
{
    // A write in flight applies to the selected marker.
    if (!_selectedMarker || writing)
        return;
    // The marker's own event clears the selection and tells the listeners.
    _selectedMarker->Deselect();
    // Normally HandleMarkerDeselected has already cleared this and raised the event. The branch
    // covers a deselection that did not reach it, so listeners are told once either way.
    if (_selectedMarker) {
        _selectedMarker = nullptr;
        OnMarkerDeselected.Raise();
    }
}

// The order matters. DeselectCurrentMarker does nothing during a write, so the flag falls first,
// and SetMode needs the placing state to find the marker it destroys, so that is cleared after it.
void SensorMarkerManager::ClearSpawnedMarkers()
{
    ++sessions;
    SetWriting(false);
    SetMode(Mode::Idle);
    DeselectCurrentMarker();
    ClearPlacingState();
    spawner->ClearAll();
}

void SensorMarkerManager::HandleMarkerTapped(InspectionMarkerInteractable* marker)
{
    if (_currentMode != Mode::Idle || writing || !IsOwnMarker(marker))
        return;
    // Another marker is deselected first, so listeners hear of the old one before the new. A tap
    // on the selected marker skips this and toggles it off.
    if (_selectedMarker && _selectedMarker != marker)
        _selectedMarker->Deselect();
    marker->ToggleSelection();
}

void SensorMarkerManager::HandleEmptyTapped()
{
    if (_currentMode == Mode::Idle && !writing)
        DeselectCurrentMarker();
}

void SensorMarkerManager::HandleMarkerSelected(InspectionMarkerInteractable* marker)
{
    // The event is static and shared by all markers, so those of other managers have to be
    // filtered out.
    if (!IsOwnMarker(marker))
        return;
    _selectedMarker = marker;
    if (_currentMode == Mode::Idle)
        OnMarkerSelected.Raise(marker);
}

void SensorMarkerManager::HandleMarkerDeselected(InspectionMarkerInteractable* marker)
{
    // Comparing with the selection is filter enough: foreign markers never become the selection,
    // and a late event from an earlier one must not clear the current one.
    if (marker != _selectedMarker)
        return;
    _selectedMarker = nullptr;
    OnMarkerDeselected.Raise();
}

// A marker belongs here if its transform is in the spawner's list; null never does.
bool SensorMarkerManager::IsOwnMarker(const InspectionMarkerInteractable* marker) const
{
    return marker && std::ranges::any_of(spawner->SpawnedMarkers(), [&](const Ref<Engine::Transform>& spawned) {
               return spawned.Get() == marker->GetTransform();
           });
}

void SensorMarkerManager::SetWriting(bool value)
{
    // The exchange yields the old value, so setting the same value twice raises no second event.
    if (std::exchange(writing, value) != value)
        OnWritingChanged.Raise();
}

} // namespace Tillora
