#pragma once

#include "engine/xr/managers/XrRaycastManager.h"
#include "features/ar/indicators/OffScreenIndicatorManager.h"
#include "features/ar/inspection/markers/InspectionInputHandler.h"
#include "features/ar/inspection/markers/InspectionMarkerData.h"
#include "features/ar/inspection/markers/InspectionMarkerLoader.h"
#include "features/ar/inspection/markers/InspectionMarkerSpawner.h"
#include "features/ar/inspection/markers/InspectionPlacementIndicator.h"
#include "features/ar/tracking/TrackedImage.h"
#include "toolkit/feedback/LoadState.h"
#include "toolkit/input/OneAtATime.h"
#include "toolkit/tracking/StoredValue.h"

namespace Tillora {

class InspectionMarkerInteractable;

/// The markers of the section being inspected: it loads them, places new ones on the surface under the middle of the
/// screen, moves and deletes them, and keeps the selection. Poses are relative to the section's root.
class InspectionMarkerManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::XrRaycastManager* arRaycastManager MEMBER arRaycastManager)
    Q_PROPERTY(Engine::Camera* arCamera MEMBER arCamera)
    Q_PROPERTY(Engine::Transform* reticleTemplate MEMBER reticleTemplate)
    Q_PROPERTY(Engine::Transform* markerTemplate MEMBER markerTemplate)
    /// Layer names.
    Q_PROPERTY(QStringList markerLayerMask READ MarkerLayers WRITE SetMarkerLayers)
    Q_PROPERTY(QStringList uiLayerMask READ UiLayers WRITE SetUiLayers)
    Q_PROPERTY(Tillora::OffScreenIndicatorManager* offScreenIndicatorManager MEMBER offScreenIndicatorManager)
    /// Whether the section's markers could be loaded.
    Q_PROPERTY(Tillora::LoadState* load READ MarkerLoad CONSTANT)

public:
    enum class Mode { Idle, Placing, Repositioning };
    Q_ENUM(Mode)

    InspectionMarkerManager();
    ~InspectionMarkerManager() override;

    /// Takes the section's root, and loads its markers.
    void Initialize(const TrackedImageResult& result, const QString& sectionName);
    /// Not awaited by its callers.
    Async<> RefreshMarkers();
    LoadState* MarkerLoad() { return &markerLoad; }

    void StartPlacementMode();
    /// The new marker's record, at the last surface hit. Null unless placing.
    InspectionMarkerDataPtr GetPendingPlacementData();
    /// Keeps the new marker where it stands; `OnMarkerPlaced` only with `saveAndNotify`.
    void ConfirmPlacement(bool saveAndNotify);
    void CancelPlacement();
    void StopPlacementMode() { CancelPlacement(); }
    void TogglePlacementMode();

    void StartRepositionMode();
    /// Keeps the marker at the surface hit and writes its place. True once the backend has the place, or when the
    /// marker has no task; on a failure, which is shown, the marker goes back to the place the backend holds.
    Async<bool> ConfirmReposition();
    void CancelCurrentOperation();
    /// Makes a marker the selected one without announcing it, so that it can be moved.
    void SelectWithoutNotice(InspectionMarkerInteractable* marker);

    void DeselectCurrentMarker();
    void DeleteSelectedMarker();
    /// Removes the marker and archives its task. On a failure, which is shown, the marker comes back.
    Async<bool> DeleteMarker(InspectionMarkerInteractable* marker);
    void RemoveMarkerVisual(const QString& markerId);
    void LinkMarkerToTask(const QString& markerId, const QString& taskId, const QString& taskTitle,
                          const QString& taskDescription) const;
    void UpdateMarkerId(const QString& oldMarkerId, const QString& newMarkerId) const;
    InspectionMarkerInteractable* FindMarkerByTaskId(const QString& taskId) const;
    void ClearSpawnedMarkers();
    void SetInputEnabled(bool enabled) const;

    Mode CurrentMode() const { return _currentMode; }
    bool IsPlacementModeActive() const { return _currentMode == Mode::Placing; }
    bool IsRepositionModeActive() const { return _currentMode == Mode::Repositioning; }
    InspectionMarkerInteractable* SelectedMarker() const { return _selectedMarker; }
    bool HasSelectedMarker() const { return _selectedMarker; }
    bool HasValidPlacementLocation() const { return _indicator && _indicator->HasValidHit(); }
    /// While the backend has not yet answered a move of it.
    bool IsSavingPosition(const InspectionMarkerInteractable* marker) const;
    InspectionInputHandler* InputHandler() const { return _inputHandler.get(); }
    const InspectionMarkerSpawner& Spawner() const { return *_spawner; }
    Engine::Transform* AnchorRoot() const { return _currentAnchorRoot; }

    Event<InspectionMarkerDataPtr> OnMarkerPlaced;
    /// With only the marker's id and its task's id.
    Event<InspectionMarkerData> OnMarkerDeleted;
    Event<InspectionMarkerData> OnMarkerRepositioned;
    Event<InspectionMarkerInteractable*> OnMarkerSelected;
    Event<> OnMarkerDeselected;
    Event<> OnPlacementModeStarted;
    Event<> OnPlacementModeEnded;

    Ref<Engine::XrRaycastManager> arRaycastManager;
    Ref<Engine::Camera> arCamera;
    Ref<Engine::Transform> reticleTemplate;
    Ref<Engine::Transform> markerTemplate;
    Engine::LayerMask markerLayerMask = Engine::Layers::All;
    Engine::LayerMask uiLayerMask = 0;
    Ref<OffScreenIndicatorManager> offScreenIndicatorManager;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    QStringList MarkerLayers() const { return Engine::Layers::NamesIn(markerLayerMask); }
    void SetMarkerLayers(const QStringList& names) { markerLayerMask = Engine::Layers::MaskOf(names); }
    QStringList UiLayers() const { return Engine::Layers::NamesIn(uiLayerMask); }
    void SetUiLayers(const QStringList& names) { uiLayerMask = Engine::Layers::MaskOf(names); }

    void SetMode(Mode mode);
    Routine FollowSurface();
    void FollowOnce();
    Engine::Pose CalculateLocalPose(const Engine::Pose& world) const;
    void ForgetPlacing();
    bool Owns(const InspectionMarkerInteractable* marker) const;
    static void Punch(const InspectionMarkerInteractable* marker);

    void OnMarkerTapped(InspectionMarkerInteractable* marker);
    void OnEmptyTapped();
    void OnAnyMarkerSelected(InspectionMarkerInteractable* marker);
    void OnAnyMarkerDeselected(InspectionMarkerInteractable* marker);

    /// Names the marker's place by the id that the backend gave it, which is looked up if the marker lacks it.
    /// Lost when the answer to the write was: the backend may have done it.
    Async<SaveOutcome> SavePosition(Ref<InspectionMarkerInteractable> marker, quint64 taskId, Engine::Pose local);
    /// Gives a task that has no place yet this one, and names the marker by the id of it.
    Async<SaveOutcome> StorePosition(Ref<InspectionMarkerInteractable> marker, quint64 taskId, Engine::Pose local,
                                     QString facility);
    Async<SaveOutcome> UpdateBackendTaskPosition(quint64 taskId, QString sceneObjectId, Engine::Pose local);
    /// After a lost answer: puts the marker where the backend has its finding, and tells whether that is where it was
    /// moved. When the place cannot be read, the marker stays and the user is told that the move may be lost.
    Async<bool> StandWhereStored(Ref<InspectionMarkerInteractable> marker, Ref<Engine::Transform> root, quint64 taskId,
                                 Engine::Pose moved);
    static Async<bool> DeleteBackendTask(QString taskId);

    Mode _currentMode = Mode::Idle;
    Ref<Engine::Transform> _currentAnchorRoot;
    QString _currentAnchorImageId;
    QString _currentSectionName;
    std::unique_ptr<InspectionPlacementIndicator> _indicator;
    std::unique_ptr<InspectionInputHandler> _inputHandler;
    std::unique_ptr<InspectionMarkerSpawner> _spawner;
    LoadState markerLoad{this};
    std::unique_ptr<InspectionMarkerLoader> _loader;
    Ref<InspectionMarkerInteractable> _selectedMarker;
    Engine::Pose _originalWorldPose;
    InspectionMarkerDataPtr _placingMarkerData;
    Ref<InspectionMarkerInteractable> _placingMarkerInteractable;
    /// By task id: the moves being saved, each held by its write until it has ended, however it ends.
    OneAtATimeEach<QString> _positionWrites;
    bool following = false;
};

} // namespace Tillora
