#pragma once

#include "features/ar/inspection/markers/InspectionInputHandler.h"
#include "features/ar/inspection/markers/InspectionMarkerData.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "features/ar/inspection/markers/InspectionMarkerSpawner.h"
#include "features/ar/inspection/markers/InspectionPlacementIndicator.h"
#include "features/ar/tracking/TrackedImage.h"
#include "records/devices/DeviceData.h"

namespace Engine {
class Camera;
class XrRaycastManager;
} // namespace Engine

namespace Tillora {

/// Shows, places, moves and removes the position marker of one sensor in the scanned section, and writes each change
/// to the backend. A change shows as stored only once the backend has accepted it.
class SensorMarkerManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::XrRaycastManager* arRaycastManager MEMBER arRaycastManager)
    Q_PROPERTY(Engine::Camera* arCamera MEMBER arCamera)
    Q_PROPERTY(Engine::Transform* placementReticleTemplate MEMBER placementReticleTemplate)
    Q_PROPERTY(Engine::Transform* markerTemplate MEMBER markerTemplate)
    Q_PROPERTY(QStringList markerLayerMask MEMBER markerLayerMask)
    Q_PROPERTY(QStringList uiLayerMask MEMBER uiLayerMask)

public:
    enum class Mode { Idle, Placing, Repositioning };

    Event<> OnSensorPlaced;
    Event<> OnSensorRepositioned;
    Event<> OnSensorDeleted;
    Event<InspectionMarkerInteractable*> OnMarkerSelected;
    Event<> OnMarkerDeselected;
    Event<> OnPlacementModeStarted;
    Event<> OnPlacementModeEnded;
    /// A write has begun or ended.
    Event<> OnWritingChanged;

    /// Shows the device's stored marker in the scanned section, or gets ready to place one.
    void Initialize(const TrackedImageResult& result, std::shared_ptr<DeviceData> device,
                    std::optional<QString> projectId);
    void StartPlacementMode();
    /// Writes the new position, and returns at once.
    void ConfirmPlacement();
    void CancelPlacement();
    void StartRepositionMode();
    /// Writes the moved position, and returns at once.
    void ConfirmReposition();
    void CancelCurrentOperation();
    /// Removes the selected marker and the device's position, once the backend has removed it.
    void DeleteMarker();
    void DeselectCurrentMarker();
    void ClearSpawnedMarkers();
    void SetInputEnabled(bool enabled);

    Mode CurrentMode() const { return _currentMode; }
    bool IsPlacementModeActive() const { return _currentMode == Mode::Placing; }
    bool IsRepositionModeActive() const { return _currentMode == Mode::Repositioning; }
    bool HasValidPlacementLocation() const { return indicator && indicator->HasValidHit(); }
    InspectionMarkerInteractable* SelectedMarker() const { return _selectedMarker; }
    bool HasSelectedMarker() const { return _selectedMarker; }
    const std::shared_ptr<DeviceData>& CurrentDevice() const { return _currentDevice; }
    const QString& GetFacilityId() const { return _currentProjectId; }
    /// A write to the backend is under way: the marker stays put, and nothing more is sent.
    bool IsWriting() const { return writing; }

    Ref<Engine::XrRaycastManager> arRaycastManager;
    Ref<Engine::Camera> arCamera;
    Ref<Engine::Transform> placementReticleTemplate;
    Ref<Engine::Transform> markerTemplate;
    QStringList markerLayerMask;
    QStringList uiLayerMask;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LocalPose {
        QVector3D position;
        QQuaternion rotation;
    };

    LocalPose CalculateLocalPose(const QVector3D& worldPosition, const QQuaternion& worldRotation) const;
    LocalPose LastHitLocalPose() const;
    void SetMode(Mode mode);
    Routine FollowSurface();
    void FollowSurfaceOnce();
    InspectionMarkerInteractable* Spawn(const InspectionMarkerData& record, const QString& description);
    void ClearPlacingState();
    void EndPlacement();
    void EndReposition();
    void SetWriting(bool value);
    /// Whether a write that began in `session` may still change what is shown.
    bool IsCurrent(int session) const { return !IsDestroyed() && session == sessions; }

    Async<> WritePlacement(int session, std::shared_ptr<DeviceData> device, QString projectId, QString providerId,
                           LocalPose pose);
    /// The id that the backend gave the device's position, read again when it is not known: empty when the backend
    /// keeps none, none when it could not be read.
    Async<std::optional<QString>> StoredPositionId(int session, std::shared_ptr<DeviceData> device, QString projectId);
    Async<> WriteReposition(int session, std::shared_ptr<DeviceData> device, QString projectId, LocalPose pose);
    Async<> WriteRemoval(int session, std::shared_ptr<DeviceData> device, QString projectId);
    void RemoveSelectedMarker();

    void HandleMarkerTapped(InspectionMarkerInteractable* marker);
    void HandleEmptyTapped();
    void HandleMarkerSelected(InspectionMarkerInteractable* marker);
    void HandleMarkerDeselected(InspectionMarkerInteractable* marker);
    bool IsOwnMarker(const InspectionMarkerInteractable* marker) const;

    std::unique_ptr<InspectionPlacementIndicator> indicator;
    std::unique_ptr<InspectionInputHandler> input;
    std::unique_ptr<InspectionMarkerSpawner> spawner;

    Mode _currentMode = Mode::Idle;
    Ref<Engine::Transform> _currentAnchorRoot;
    QString _currentAnchorImageId;
    std::shared_ptr<DeviceData> _currentDevice;
    QString _currentSceneObjectId;
    QString _currentProjectId;
    Ref<InspectionMarkerInteractable> _selectedMarker;
    Ref<InspectionMarkerInteractable> _placingMarkerInteractable;
    std::optional<InspectionMarkerData> _placingMarkerData;
    QVector3D _originalWorldPos;
    QQuaternion _originalWorldRot;

    bool writing = false;
    /// Counts the sections and devices shown; a write that outlives its own only updates the device's record.
    int sessions = 0;
};

} // namespace Tillora
