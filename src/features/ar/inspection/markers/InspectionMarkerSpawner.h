#pragma once

#include "features/ar/inspection/markers/InspectionMarkerData.h"

#include "engine/runtime/Vocabulary.h"

namespace Engine {
class Transform;
}

namespace Tillora {

class InspectionMarkerInteractable;
class OffScreenIndicatorManager;

/// Makes the marker objects below a section's root, and keeps the list of those it made.
class InspectionMarkerSpawner {
public:
    /// Without a template, a marker is a small red sphere. The indicators are optional.
    InspectionMarkerSpawner(Engine::Transform* markerTemplate, OffScreenIndicatorManager* offScreenIndicator);

    /// At the record's pose relative to `root`. Null without a record or a root.
    InspectionMarkerInteractable* SpawnMarkerVisualAndGetInteractable(const InspectionMarkerData* record,
                                                                      Engine::Transform* root,
                                                                      const QString& taskTitle = {},
                                                                      const QString& taskDescription = {});
    void SpawnMarkerVisual(const InspectionMarkerData* record, Engine::Transform* root, const QString& taskTitle = {},
                           const QString& taskDescription = {})
    {
        SpawnMarkerVisualAndGetInteractable(record, root, taskTitle, taskDescription);
    }
    Engine::Transform* CreatePlaceholderMarker(const QVector3D& position, const QQuaternion& rotation,
                                               Node* parent) const;

    /// Whether a marker has this as its marker id or its task id.
    bool IsMarkerAlreadySpawned(const QString& linkedTaskId) const;
    InspectionMarkerInteractable* FindMarkerByTaskId(const QString& taskId) const;
    InspectionMarkerInteractable* FindMarkerById(const QString& markerId) const;
    void LinkMarkerToTask(const QString& markerId, const QString& taskId, const QString& taskTitle,
                          const QString& taskDescription) const;
    /// Gives the marker the id of its place in the backend.
    void UpdateMarkerId(const QString& oldMarkerId, const QString& newMarkerId) const;

    void RemoveMarkerVisual(const QString& markerId);
    void DestroyMarker(Engine::Transform* marker);
    /// Also clears everything that the indicators follow.
    void ClearAll();

    /// In the order they were made; destroyed ones read as empty.
    const std::vector<Ref<Engine::Transform>>& SpawnedMarkers() const { return _spawnedMarkers; }

private:
    std::vector<InspectionMarkerInteractable*> LiveMarkers() const;

    Ref<Engine::Transform> markerTemplate;
    Ref<OffScreenIndicatorManager> _offScreenIndicator;
    std::vector<Ref<Engine::Transform>> _spawnedMarkers;
};

} // namespace Tillora
