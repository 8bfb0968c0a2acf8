/*
 * Runs the markers of one tracked section: it loads them, keeps at most one selected, and lets the
 * user place, move and delete them. Initialize supplies the root that every local pose is measured
 * from. Outside Idle, one routine carries the pending or selected marker along the detected
 * surface, frame by frame, while taps on markers are ignored. Changes show in the scene at once
 * and the backend is asked afterwards; a refused move or deletion is undone, and a move whose
 * answer was lost is read again. Markers and roots can go during an await, so they are checked
 * after it.
 */
#include "features/ar/inspection/markers/InspectionMarkerManager.h"

#include "backend/RequestFailure.h"
#include "backend/SaveOutcome.h"
#include "core/DataManager.h"
#include "core/SessionRecords.h"
#include "engine/scene3d/view/Camera.h"
#include "engine/xr/managers/XrRaycastManager.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "features/ar/scan/SectionImage.h"
#include "placement/markers/BounceTween.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

QString Describe(const QVector3D& vector)
{
    return Format("({:.3f}, {:.3f}, {:.3f})", vector.x(), vector.y(), vector.z());
}

QString ModeName(InspectionMarkerManager::Mode mode)
{
    using enum InspectionMarkerManager::Mode;
    return mode == Idle ? "Idle" : mode == Placing ? "Placing" : "Repositioning";
}

/// What the events tell of a marker.
InspectionMarkerData IdentityOf(const QString& markerId, const QString& linkedTaskId)
{
    // The remaining fields are those of a fresh record: the time is now and the place is zero, so
    // listeners can rely on the two ids only.
    InspectionMarkerData identity;
    identity.markerId = markerId;
    identity.linkedTaskId = linkedTaskId;
    return identity;
}

Engine::Pose WorldPoseOf(const Engine::Transform& object)
{
    return {object.Position(), object.Rotation()};
}

const QString UnsavedMove = QStringLiteral("The marker's new position could not be saved.");

// The flag is needed because a failed conversion yields 0, which looks like a number: "12" gives
// 12, while "" and "12a" give no id.
std::optional<quint64> ParseTaskId(const QString& taskId)
{
    bool parsed = false;
    const quint64 id = taskId.toULongLong(&parsed, 10);
    return parsed ? std::optional(id) : std::nullopt;
}

} // namespace

InspectionMarkerManager::InspectionMarkerManager() = default;
InspectionMarkerManager::~InspectionMarkerManager() = default;

// The camera and raycast manager that were set beforehand win; the scene is searched only for what
// is missing, by tag before falling back to the main camera. The helpers are built last because
// they are handed these objects, and the loader after the spawner because it keeps a reference to
// it. OnEnable uses the input handler unchecked, so this must have run before it.
void InspectionMarkerManager::OnWake()
{
    if (!arRaycastManager)
        arRaycastManager = Node::Root()->GetComponentInChildren<Engine::XrRaycastManager>();
    if (!arCamera)
        arCamera = Engine::Camera::FindWithTag("ARCamera");
    if (!arCamera)
        arCamera = Engine::Camera::Main();
    _indicator = std::make_unique<InspectionPlacementIndicator>(arRaycastManager, reticleTemplate, GetNode());
    _inputHandler = std::make_unique<InspectionInputHandler>(arCamera, markerLayerMask, uiLayerMask);
    _spawner = std::make_unique<InspectionMarkerSpawner>(markerTemplate, offScreenIndicatorManager);
    _loader = std::make_unique<InspectionMarkerLoader>(*_spawner, markerLoad);
}

void InspectionMarkerManager::OnEnable()
{
    _inputHandler->Enable();
    Listen(_inputHandler->OnMarkerTapped, &InspectionMarkerManager::OnMarkerTapped);
    Listen(_inputHandler->OnEmptyTapped, &InspectionMarkerManager::OnEmptyTapped);
    // These two events belong to the class, not to one marker, so markers of other managers arrive
    // here too and the handlers must sort them out.
    Listen(InspectionMarkerInteractable::OnMarkerSelected, &InspectionMarkerManager::OnAnyMarkerSelected);
    Listen(InspectionMarkerInteractable::OnMarkerDeselected, &InspectionMarkerManager::OnAnyMarkerDeselected);
}

void InspectionMarkerManager::OnDisable()
{
    _inputHandler->Disable();
    // Lets the next mode start a routine of its own instead of counting on one from before the
    // disabling.
    following = false;
    if (_currentMode != Mode::Idle)
        SetMode(Mode::Idle);
}

void InspectionMarkerManager::Initialize(const TrackedImageResult& result, const QString& sectionName)
{
    // Root, picture and section must all be in place before the refresh, which reads them from the
    // members.
    _currentAnchorRoot = result.RootTransform;
    _currentAnchorImageId = result.ImageName;
    _currentSectionName = sectionName;
    if (const auto* root = _currentAnchorRoot.Get()) {
        Log::Info("[DEBUG_CALIBRATION] InspectionMarkerManager.Initialize anchorId={0} anchorPos={1} anchorRot={2} "
                  "anchorScale={3}",
                  _currentAnchorImageId, Describe(root->Position()), Describe(root->EulerAngles()),
                  Describe(root->LocalScale()));
    }
    RefreshMarkers();
}

Async<> InspectionMarkerManager::RefreshMarkers()
{
    Log::Info("[InspectionMarkerManager] RefreshMarkers called. anchorImageId={}", _currentAnchorImageId);
    // Clears even when no picture is set, so markers of the former section do not stay behind.
    ClearSpawnedMarkers();
    if (!_currentAnchorImageId.isEmpty())
        co_await _loader->RefreshMarkersAsync(_currentAnchorImageId, _currentSectionName, _currentAnchorRoot);
}

// Mode and surface

void InspectionMarkerManager::SetMode(Mode mode)
{
    // The mode changes before anything else, so code called from here on already sees the new one.
    const Mode old = std::exchange(_currentMode, mode);
    if (mode == Mode::Idle) {
        _indicator->Hide();
    } else {
        _indicator->Show();
        // One routine serves all modes. Going to Idle and on to Placing within a frame finds the
        // flag still set, and the routine that is already waiting carries on.
        if (!std::exchange(following, true))
            StartRoutine(FollowSurface());
    }
    // Leaving Placing with a marker still pending removes that marker. ConfirmPlacement calls
    // ForgetPlacing first, and only for that reason does a placed marker stay in the scene.
    if (old == Mode::Placing && mode != Mode::Placing && _placingMarkerInteractable) {
        _spawner->DestroyMarker(_placingMarkerInteractable->GetTransform());
        ForgetPlacing();
    }
}

Routine InspectionMarkerManager::FollowSurface()
{
    // The mode is tested again after the wait, since it may have become Idle meanwhile; a marker
    // just confirmed would otherwise be moved once more.
    while (_currentMode != Mode::Idle) {
        co_await NextFrame();
        if (_currentMode != Mode::Idle)
            FollowOnce();
    }
    following = false;
}

// Picks the marker that the mode moves, asks the indicator for a surface and puts the marker on
// it. With no marker to move, detection still runs, so HasValidHit and LastHitPose stay current.
void InspectionMarkerManager::FollowOnce()
{
    Engine::Transform* moving = nullptr;
    if (_currentMode == Mode::Placing && _placingMarkerInteractable)
        moving = _placingMarkerInteractable->GetTransform();
    else if (_currentMode == Mode::Repositioning && _selectedMarker)
        moving = _selectedMarker->GetTransform();

    // Off any surface, a new marker is hidden because it has no place yet, while one being
    // repositioned stays visible where it last stood.
    if (!_indicator->UpdateSurfaceDetection()) {
        if (moving && _currentMode == Mode::Placing)
            moving->SetActive(false);
        return;
    }
    // The marker itself shows the spot, so the reticle gives way to it.
    _indicator->HideVisual();
    if (!moving)
        return;
    moving->SetActive(true);
    moving->SetPositionAndRotation(_indicator->LastHitPose().position, _indicator->LastHitPose().rotation);
}

// Turns a world pose into one relative to the root, the form in which places are stored. The
// conjugate of a unit quaternion is its inverse: with the root turned 90 degrees about an axis and
// the object 120 about the same one, the local turn is 30. The root must exist; callers check it.
Engine::Pose InspectionMarkerManager::CalculateLocalPose(const Engine::Pose& world) const
{
    const Engine::Transform& root = *_currentAnchorRoot;
    return {root.InverseTransformPoint(world.position), root.Rotation().conjugated() * world.rotation};
}

// Placement

void InspectionMarkerManager::StartPlacementMode()
{
    if (!_currentAnchorRoot)
        return Log::Warning("[InspectionMarkerManager] Cannot start placement: No anchor tracked");
    // The old selection goes while the mode is still the former one, before the new marker takes
    // its place as the selected one.
    DeselectCurrentMarker();
    SetMode(Mode::Placing);
    _placingMarkerData =
        std::make_shared<InspectionMarkerData>(_currentAnchorImageId, _currentSectionName, QVector3D(), QQuaternion());
    _placingMarkerInteractable =
        _spawner->SpawnMarkerVisualAndGetInteractable(_placingMarkerData.get(), _currentAnchorRoot);
    if (_placingMarkerInteractable)
        _placingMarkerInteractable->Select();
    OnPlacementModeStarted.Raise();
    Log::Info("[InspectionMarkerManager] Placement mode started - marker spawned and following indicator");
}

// Gives null outside Placing. Otherwise the caller shares the pending record rather than getting a
// copy, so a later call changes what an earlier caller holds.
InspectionMarkerDataPtr InspectionMarkerManager::GetPendingPlacementData()
{
    if (_currentMode != Mode::Placing || !_placingMarkerData)
        return nullptr;
    // Without a valid hit, the pose from the last successful call is kept.
    if (_indicator->HasValidHit() && _currentAnchorRoot) {
        const Engine::Pose local = CalculateLocalPose(_indicator->LastHitPose());
        _placingMarkerData->localPosition = SerializableVector3(local.position);
        _placingMarkerData->localRotation = SerializableQuaternion(local.rotation);
    }
    return _placingMarkerData;
}

void InspectionMarkerManager::ConfirmPlacement(bool saveAndNotify)
{
    if (_currentMode != Mode::Placing || !_placingMarkerInteractable)
        return Log::Warning("[InspectionMarkerManager] Cannot confirm: Not in placing mode");
    if (!_indicator->HasValidHit() || !_currentAnchorRoot)
        return Log::Warning("[InspectionMarkerManager] Cannot confirm: No valid surface");

    // Not null here: the mode was checked above, and record and marker are set and forgotten
    // together.
    const auto record = GetPendingPlacementData();
    const QVector3D local = record->localPosition.ToVector3();
    Log::Info("[InspectionMarkerManager] Marker local position {0}, {1:.3f} m from the root", Describe(local),
              local.length());
    Punch(_placingMarkerInteractable);
    // Deselecting comes before the mode changes and before OnMarkerPlaced, so listeners to the
    // placement find the selection already cleared.
    _placingMarkerInteractable->Deselect();
    if (saveAndNotify) {
        Log::Info("[InspectionMarkerManager] Placed at world {0}; root at {1}, turned {2}",
                  Describe(_indicator->LastHitPose().position), Describe(_currentAnchorRoot->Position()),
                  Describe(_currentAnchorRoot->EulerAngles()));
        // Listeners may keep the record: it is shared, so ForgetPlacing only drops this object's
        // hold on it.
        OnMarkerPlaced.Raise(record);
    }
    // Must come before SetMode, which destroys a marker that is still pending when Placing ends.
    ForgetPlacing();
    SetMode(Mode::Idle);
    OnPlacementModeEnded.Raise();
    Log::Info("[InspectionMarkerManager] Placement confirmed (save: {0})", saveAndNotify ? "True" : "False");
}

void InspectionMarkerManager::CancelPlacement()
{
    if (_currentMode != Mode::Placing)
        return;
    // Deselects while the marker still exists, since both the highlight and the shared event go
    // through it.
    DeselectCurrentMarker();
    if (_placingMarkerInteractable)
        _spawner->DestroyMarker(_placingMarkerInteractable->GetTransform());
    // With the pending marker forgotten, SetMode has nothing left to destroy a second time.
    ForgetPlacing();
    SetMode(Mode::Idle);
    OnPlacementModeEnded.Raise();
    Log::Info("[InspectionMarkerManager] Placement cancelled");
}

void InspectionMarkerManager::TogglePlacementMode()
{
    _currentMode == Mode::Placing ? CancelPlacement() : StartPlacementMode();
}

void InspectionMarkerManager::ForgetPlacing()
{
    _placingMarkerData.reset();
    _placingMarkerInteractable = nullptr;
}

// Repositioning

void InspectionMarkerManager::StartRepositionMode()
{
    if (!_selectedMarker)
        return Log::Warning("[InspectionMarkerManager] Cannot reposition: No marker selected");
    // A second move during a save could be overwritten by the outcome of the first, which may put
    // the marker back.
    if (IsSavingPosition(_selectedMarker))
        return Log::Warning("[InspectionMarkerManager] Cannot reposition: its last move is still being saved");
    // Taken before the marker begins to follow the surface; cancelling and a refused save both
    // return to this pose.
    _originalWorldPose = WorldPoseOf(*_selectedMarker->GetTransform());
    SetMode(Mode::Repositioning);
}

// Puts the marker on the surface and ends the mode at once, then saves. True means the move
// stands: either the backend has it, or the marker has no task and there was nothing to save.
Async<bool> InspectionMarkerManager::ConfirmReposition()
{
    if (_currentMode != Mode::Repositioning || !_selectedMarker || !_indicator->HasValidHit() || !_currentAnchorRoot) {
        Log::Warning("[InspectionMarkerManager] Cannot confirm reposition");
        co_return false;
    }
    // Copies for use after the awaits: deselecting clears _selectedMarker, and a new section or
    // another move may replace the other members.
    const Ref marker = _selectedMarker;
    const Ref root = _currentAnchorRoot;
    const Engine::Pose before = _originalWorldPose;
    const Engine::Pose hit = _indicator->LastHitPose();
    marker->GetTransform()->SetPositionAndRotation(hit.position, hit.rotation);
    const Engine::Pose local = CalculateLocalPose(hit);
    const QString markerId = marker->MarkerId();
    const QString taskId = marker->LinkedTaskId();
    OnMarkerRepositioned.Raise(IdentityOf(markerId, taskId));
    Punch(marker);
    // Ends the mode before the deselection, so its listeners already see Idle.
    SetMode(Mode::Idle);
    Log::Info("[InspectionMarkerManager] Marker repositioned: {}", markerId);
    DeselectCurrentMarker();
    if (taskId.isEmpty())
        co_return true;

    // Held until this coroutine ends, including any second reading of the place; until then
    // StartRepositionMode refuses this marker.
    const OneAtATime::Turn saving = _positionWrites.Take(taskId);
    const auto id = ParseTaskId(taskId);
    if (!saving || !id) {
        Log::Error("[InspectionMarkerManager] Cannot save the move of task '{}'", taskId);
        co_return false;
    }
    const SaveOutcome outcome = co_await SavePosition(marker, *id, local);
    // A lost answer leaves open whether the move was done, so the stored place decides instead of
    // a plain return to the old one.
    if (outcome == SaveOutcome::Lost)
        co_return co_await StandWhereStored(marker, root, *id, local);
    // A refusal means that the backend still has the old place, so the marker goes back to where
    // it stood, if it and its root still exist.
    if (outcome == SaveOutcome::Refused && marker && root)
        marker->GetTransform()->SetPositionAndRotation(before.position, before.rotation);
    co_return outcome == SaveOutcome::Saved;
}

// Reads the task's place from the backend and puts the marker there, whichever place that is. True
// means the move was kept after all.
Async<bool> InspectionMarkerManager::StandWhereStored(Ref<InspectionMarkerInteractable> marker,
                                                      Ref<Engine::Transform> root, quint64 taskId, Engine::Pose moved)
{
    const QString task = QString::number(taskId);
    // The filter holds this one task, so the first result is the one wanted.
    const auto found = co_await InspectionMarkerService::FetchMarkersForProjectAsync(
        FacilityOfImage(_currentAnchorImageId), InspectionMarkerService::TaskIds{{task}});
    const auto stored =
        found.IsSuccess && !found.ResponseData->empty() ? std::optional(found.ResponseData->front()) : std::nullopt;
    // Neither place is confirmed, so the marker is left standing and the message says only that
    // the move may be unsaved.
    if (!stored) {
        Log::Error("[InspectionMarkerManager] The place of task {0} could not be read again: {1}", taskId,
                   found.ErrorMessage);
        NotifyNegative("Request Error", "The marker's new position may not have been saved.");
        co_return false;
    }
    if (marker && root && !IsDestroyed()) {
        // The stored pose is relative to the root, so this is CalculateLocalPose the other way
        // round.
        marker->GetTransform()->SetPositionAndRotation(root->TransformPoint(stored->LocalPosition),
                                                       root->Rotation() * stored->LocalRotation);
        // The backend may hold the place under another id; the next move must name that one.
        if (marker->MarkerId() != stored->SceneObjectId)
            _spawner->UpdateMarkerId(marker->MarkerId(), stored->SceneObjectId);
    }
    // Positions are compared with a tolerance, since the numbers may be rounded on their way: a
    // stored point 0.0004 off counts as kept, one 0.02 off as lost.
    const bool kept = stored->LocalPosition.distanceToPoint(moved.position) < 0.001f;
    Log::Info("[InspectionMarkerManager] The backend has task {0} at {1}: the move was {2}", taskId,
              Describe(stored->LocalPosition), kept ? "kept" : "lost");
    if (!kept)
        NotifyNegative("Request Error", UnsavedMove);
    co_return kept;
}

// Finds out which scene object holds the place, then updates it. A marker without the backend's id
// has it looked up first, and a task that has no place yet gets one through StorePosition.
Async<SaveOutcome> InspectionMarkerManager::SavePosition(Ref<InspectionMarkerInteractable> marker, quint64 taskId,
                                                         Engine::Pose local)
{
    QString positionId = marker->MarkerId();
    if (!marker->HasStoredId()) {
        const QString facility = FacilityOfImage(_currentAnchorImageId);
        const auto found = co_await InspectionMarkerService::FetchPositionIdAsync(facility, taskId);
        // Nothing has been sent to change the place at this point, so a failed lookup counts as
        // refused and the marker goes back.
        if (!Accepted(found,
                      {.logPrefix = "[InspectionMarkerManager] Failed to look up the marker's position: ",
                       .text = "The marker's stored position could not be loaded.",
                       .keepOverlay = true}))
            co_return SaveOutcome::Refused;
        positionId = *found.ResponseData;
        // The finding was saved without its place, which this move gives it.
        if (positionId.isEmpty())
            co_return co_await StorePosition(marker, taskId, local, facility);
        // The lookup suspended, so the marker may be gone; the move is still saved, only the
        // marker's id is not renewed.
        if (marker && !IsDestroyed())
            _spawner->UpdateMarkerId(marker->MarkerId(), positionId);
    }
    co_return co_await UpdateBackendTaskPosition(taskId, positionId, local);
}

// Gives the task its first place, which needs the provider id of the section's space. Without one
// no request is made, and the move is refused.
Async<SaveOutcome> InspectionMarkerManager::StorePosition(Ref<InspectionMarkerInteractable> marker, quint64 taskId,
                                                          Engine::Pose local, QString facility)
{
    const FailureReport report{.logPrefix = "[InspectionMarkerManager] Failed to store the marker's position: ",
                               .text = UnsavedMove,
                               .keepOverlay = true};
    const auto space = Data().DesiredAnchorGroup;
    const QString providerId = space ? GetProviderID(*space) : QString();
    if (providerId.isEmpty()) {
        Log::Error("{0}the section has no space", report.logPrefix);
        NotifyNegative(report.title, UnsavedMove);
        co_return SaveOutcome::Refused;
    }
    const auto result =
        co_await InspectionMarkerService::SetTaskPositionAsync(taskId, providerId, local.position, local.rotation);
    // As the request may have arrived, this is not a refusal: the caller reads the place again and
    // gives the message itself if the move is missing.
    if (result.IsNetworkError())
        co_return SaveOutcome::Lost;
    if (!Accepted(result, &SetTaskPositionResponseData::SetTaskPosition, report))
        co_return SaveOutcome::Refused;
    Log::Info("[InspectionMarkerManager] Backend position stored for task {0}", taskId);

    // Without the id of the new place, the next move looks it up again.
    const auto found = co_await InspectionMarkerService::FetchPositionIdAsync(facility, taskId);
    // The place is stored by now, so a failure of this lookup does not change the outcome.
    if (found.IsSuccess && !found.ResponseData->isEmpty() && marker && !IsDestroyed())
        _spawner->UpdateMarkerId(marker->MarkerId(), *found.ResponseData);
    co_return SaveOutcome::Saved;
}

// Saves the place under a known scene object id and sorts the answer three ways: lost when the
// network failed, refused when the backend did not accept it, saved otherwise. Only a refusal
// makes ConfirmReposition restore the old pose.
Async<SaveOutcome> InspectionMarkerManager::UpdateBackendTaskPosition(quint64 taskId, QString sceneObjectId,
                                                                      Engine::Pose local)
{
    Log::Info("[InspectionMarkerManager] UpdateBackendTaskPosition called — taskId={0}, sceneObjectId={1}, "
              "localPos={2}, localRot={3}",
              taskId, sceneObjectId, Describe(local.position), Describe(Engine::EulerAnglesOf(local.rotation)));
    const auto result = co_await InspectionMarkerService::UpdateTaskPositionAsync(taskId, sceneObjectId, local.position,
                                                                                  local.rotation);
    // The backend may have done the move: what it keeps is read again.
    if (result.IsNetworkError()) {
        Log::Warning("[InspectionMarkerManager] The answer to the move of task {0} was lost: {1}", taskId,
                     result.ErrorMessage);
        co_return SaveOutcome::Lost;
    }
    if (!Accepted(result, &UpdateTaskPositionResponseData::UpdateTaskPosition,
                  {.logPrefix = "[InspectionMarkerManager] Failed to update backend task position: ",
                   .text = UnsavedMove,
                   .keepOverlay = true}))
        co_return SaveOutcome::Refused;
    Log::Info("[InspectionMarkerManager] Backend position updated successfully for task {0}, sceneObject {1}", taskId,
              sceneObjectId);
    co_return SaveOutcome::Saved;
}

// Undoes whatever the current mode has begun: a moved marker returns to its first pose, a pending
// one is destroyed. Repositioning whose marker has vanished just ends.
void InspectionMarkerManager::CancelCurrentOperation()
{
    if (_currentMode == Mode::Repositioning && _selectedMarker) {
        _selectedMarker->GetTransform()->SetPositionAndRotation(_originalWorldPose.position,
                                                                _originalWorldPose.rotation);
        SetMode(Mode::Idle);
    } else if (_currentMode == Mode::Placing) {
        CancelPlacement();
    } else {
        SetMode(Mode::Idle);
    }
}

// The turn is held per task, not per marker, so the answer stays right for a marker spawned anew
// for the same task.
bool InspectionMarkerManager::IsSavingPosition(const InspectionMarkerInteractable* marker) const
{
    return marker && _positionWrites.IsHeld(marker->LinkedTaskId());
}

// Selection

bool InspectionMarkerManager::Owns(const InspectionMarkerInteractable* marker) const
{
    // Compared by node, as the spawner's list holds nodes. Null is owned by nobody.
    return marker && std::ranges::any_of(_spawner->SpawnedMarkers(), [marker](const auto& object) {
               return object.Get() == marker->GetNode();
           });
}

void InspectionMarkerManager::OnMarkerTapped(InspectionMarkerInteractable* marker)
{
    // While placing or repositioning, a tap must not change the selection that the mode works on.
    if (_currentMode != Mode::Idle || !Owns(marker))
        return;
    Log::Info("[InspectionMarkerManager] Marker tapped: {0}. Current Mode: {1}", marker->MarkerId(),
              ModeName(_currentMode));
    if (_selectedMarker && _selectedMarker != marker)
        DeselectCurrentMarker();
    // Tapping the selected marker again deselects it. One chosen through SelectWithoutNotice is
    // not marked as selected itself, so its first tap selects it properly, with highlight and
    // event.
    _selectedMarker == marker ? marker->ToggleSelection() : marker->Select();
}

void InspectionMarkerManager::OnEmptyTapped()
{
    if (_currentMode == Mode::Idle)
        DeselectCurrentMarker();
}

void InspectionMarkerManager::OnAnyMarkerSelected(InspectionMarkerInteractable* marker)
{
    if (!Owns(marker))
        return;
    _selectedMarker = marker;
    // StartPlacementMode also selects its new marker. That is recorded here but not announced, as
    // the mode is Placing by then.
    if (_currentMode == Mode::Idle)
        OnMarkerSelected.Raise(marker);
    Log::Info("[InspectionMarkerManager] Marker selected: {0} (mode: {1})", marker->MarkerId(), ModeName(_currentMode));
}

void InspectionMarkerManager::OnAnyMarkerDeselected(InspectionMarkerInteractable* marker)
{
    // Events of other markers, whether from another manager or no longer the current one, must not
    // clear this selection.
    if (!_selectedMarker || _selectedMarker != marker)
        return;
    // Cleared before the event, so a listener that asks for the selection or starts a new one is
    // not undone afterwards.
    _selectedMarker = nullptr;
    OnMarkerDeselected.Raise();
}

// Records the marker as selected without its highlight or OnMarkerSelected. The marker that was
// selected before is still deselected with its usual event.
void InspectionMarkerManager::SelectWithoutNotice(InspectionMarkerInteractable* marker)
{
    if (!Owns(marker) || _selectedMarker == marker)
        return;
    DeselectCurrentMarker();
    _selectedMarker = marker;
}

void InspectionMarkerManager::DeselectCurrentMarker()
{
    if (!_selectedMarker)
        return;
    // Deselecting raises the class-wide event, which clears the selection and announces it; a marker that was
    // selected without notice is not highlighted, and is cleared here.
    const Ref marker = _selectedMarker;
    marker->Deselect();
    if (_selectedMarker == marker) {
        _selectedMarker = nullptr;
        OnMarkerDeselected.Raise();
    }
}

// Removal

void InspectionMarkerManager::DeleteSelectedMarker()
{
    if (!_selectedMarker)
        return Log::Warning("[InspectionMarkerManager] Cannot delete: No marker selected");
    DeleteMarker(_selectedMarker);
}

// Removes the marker at once and then deletes its task. If the backend does not accept that, the
// marker is spawned again from what was copied here. True means that it is gone for good, which
// for a marker without a task needs no request.
Async<bool> InspectionMarkerManager::DeleteMarker(InspectionMarkerInteractable* marker)
{
    if (!marker)
        co_return false;
    // Everything needed to restore the marker is copied now, since the marker is destroyed before
    // the backend answers.
    InspectionMarkerData record = IdentityOf(marker->MarkerId(), marker->LinkedTaskId());
    const QString taskId = marker->LinkedTaskId();
    const QString title = marker->TaskTitle();
    const QString description = marker->TaskDescription();
    const bool stored = marker->HasStoredId();
    const Ref root = _currentAnchorRoot;
    // The place is kept relative to the root, so a restored marker stands right even if the root
    // has moved in the meantime.
    if (root) {
        const Engine::Pose local = CalculateLocalPose(WorldPoseOf(*marker->GetTransform()));
        record.localPosition = SerializableVector3(local.position);
        record.localRotation = SerializableQuaternion(local.rotation);
    }
    OnMarkerDeleted.Raise(IdentityOf(record.markerId, taskId));
    // Asked before the destruction, after which the comparison with the selection may no longer
    // hold. The marker does not go through Deselect here, so the selection is cleared and
    // announced by hand.
    const bool wasSelected = _selectedMarker == marker;
    _spawner->DestroyMarker(marker->GetTransform());
    if (wasSelected) {
        _selectedMarker = nullptr;
        OnMarkerDeselected.Raise();
    }
    Log::Info("[InspectionMarkerManager] Marker deleted and linked task removal initiated: {0} (Task: {1})",
              record.markerId, taskId);
    if (taskId.isEmpty())
        co_return true;

    const bool accepted = co_await DeleteBackendTask(taskId);
    // Restored only below the same root: if another section was opened during the request, the
    // marker does not belong there.
    if (!accepted && !IsDestroyed() && root && root == _currentAnchorRoot) {
        auto* restored = _spawner->SpawnMarkerVisualAndGetInteractable(&record, root, title, description);
        // The new marker starts with HasStoredId false, so the backend's id has to be marked as
        // such again.
        if (restored && stored)
            restored->TakeStoredId(record.markerId);
    }
    co_return accepted;
}

Async<bool> InspectionMarkerManager::DeleteBackendTask(QString taskId)
{
    const auto id = ParseTaskId(taskId);
    // Text that is no number names no task to delete; false makes the caller restore the marker.
    if (!id)
        co_return false;
    const auto result = co_await InspectionMarkerService::DeleteTaskAsync(*id);
    co_return Accepted(result, &DeleteTaskResponseData::DeleteTask,
                       {.logPrefix = "[InspectionMarkerManager] Failed to delete backend task: ",
                        .text = "The finding could not be deleted.",
                        .keepOverlay = true});
}

void InspectionMarkerManager::RemoveMarkerVisual(const QString& markerId)
{
    if (markerId.isEmpty())
        return;
    // Deselects before the removal, while the marker can still take off its highlight and raise
    // its event.
    if (_selectedMarker && _selectedMarker->MarkerId() == markerId)
        DeselectCurrentMarker();
    _spawner->RemoveMarkerVisual(markerId);
}

void InspectionMarkerManager::LinkMarkerToTask(const QString& markerId, const QString& taskId, const QString& taskTitle,
                                               const QString& taskDescription) const
{
    _spawner->LinkMarkerToTask(markerId, taskId, taskTitle, taskDescription);
}

void InspectionMarkerManager::UpdateMarkerId(const QString& oldMarkerId, const QString& newMarkerId) const
{
    _spawner->UpdateMarkerId(oldMarkerId, newMarkerId);
}

InspectionMarkerInteractable* InspectionMarkerManager::FindMarkerByTaskId(const QString& taskId) const
{
    return _spawner->FindMarkerByTaskId(taskId);
}

void InspectionMarkerManager::ClearSpawnedMarkers()
{
    Log::Info("[InspectionMarkerManager] ClearSpawnedMarkers called. Spawned count: {0}",
              _spawner->SpawnedMarkers().size());
    // The selection goes first, so listeners hear of it while the marker still exists.
    DeselectCurrentMarker();
    _spawner->ClearAll();
    // Clearing also puts the load state back to its beginning, since what was loaded is no longer
    // on view.
    markerLoad.Begin();
}

void InspectionMarkerManager::SetInputEnabled(bool enabled) const
{
    enabled ? _inputHandler->ResumeInput() : _inputHandler->PauseInput();
}

void InspectionMarkerManager::Punch(const InspectionMarkerInteractable* marker)
{
    // Does nothing for a null marker or one without a bounce among its parts.
    if (auto* bounce = marker ? marker->GetComponentInChildren<BounceTween>() : nullptr)
        bounce->Punch();
}

} // namespace Tillora
