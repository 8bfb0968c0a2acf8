/*
 * Turns marker records into scene objects below a section's root and keeps one list of them, from
 * which lookups, relinking and removal work. Spawning converts the record's root-relative pose to
 * world space, builds the object there, hangs it below the root, fills its interactable component,
 * then enters it in the list and with the off-screen indicators. Lookups go through the live
 * entries of that list, so a marker destroyed elsewhere is simply not found. Removal takes a
 * marker off the indicators and the list before destroying it.
 */
#include "features/ar/inspection/markers/InspectionMarkerSpawner.h"

#include "engine/scene3d/drawing/MeshRenderer.h"
#include "features/ar/indicators/OffScreenIndicatorManager.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"

namespace Tillora {
namespace {

// Local scale on each axis, so the sphere is a twentieth of the primitive's own size.
constexpr float PlaceholderSize = 0.05F;

QString Describe(const QVector3D& vector)
{
    // Three decimals keep the log line short: (1.23456, 0, -2) reads "(1.235, 0.000, -2.000)".
    return Format("({:.3f}, {:.3f}, {:.3f})", vector.x(), vector.y(), vector.z());
}

} // namespace

InspectionMarkerSpawner::InspectionMarkerSpawner(Engine::Transform* markerTemplate,
                                                 OffScreenIndicatorManager* offScreenIndicator)
    : markerTemplate(markerTemplate)
    , _offScreenIndicator(offScreenIndicator)
{
}

InspectionMarkerInteractable*
InspectionMarkerSpawner::SpawnMarkerVisualAndGetInteractable(const InspectionMarkerData* record,
                                                             Engine::Transform* root, const QString& taskTitle,
                                                             const QString& taskDescription)
{
    if (!record || !root)
        return nullptr;
    const QVector3D localPosition = record->localPosition.ToVector3();
    const QVector3D worldPosition = root->TransformPoint(localPosition);
    // The root's rotation stands on the left because the record's is expressed in the root's
    // frame. A root turned 90° about Y and a record turned 30° about Y give 120°.
    const QQuaternion worldRotation = root->Rotation() * record->localRotation.ToQuaternion();
    Log::Info("[DEBUG_CALIBRATION] MARKER SPAWN anchorId={0}: anchorPos={1}, anchorRot={2}, anchorScale={3}, "
              "localPos={4}, worldPos={5}",
              record->anchorImageId, Describe(root->Position()), Describe(root->EulerAngles()),
              Describe(root->LocalScale()), Describe(localPosition), Describe(worldPosition));

    // Made at its world pose outside the root, so that a mirrored root does not mirror the marker and its label.
    Node* outside = Node::Root();
    Engine::Transform* object = markerTemplate ? markerTemplate->Clone(outside)
                                               : CreatePlaceholderMarker(worldPosition, worldRotation, outside);
    object->SetPositionAndRotation(worldPosition, worldRotation);
    // From here on the marker belongs to the root; keeping the world pose stops its world
    // coordinates from being read as local ones.
    object->SetParentKeepingWorldPose(root);
    object->SetName("Marker_" + record->markerId);
    object->SetActive(true);

    // A template may bring its own interactable; the placeholder sphere gets one here.
    auto* marker = object->GetOrAddComponent<InspectionMarkerInteractable>();
    marker->Initialize(record->markerId, record->linkedTaskId.value_or(QString()));
    marker->UpdateTaskData(taskTitle, taskDescription);
    if (!taskTitle.isEmpty())
        marker->SetLabel(taskTitle);

    // Compares objects, not ids: spawning the same record twice lists two markers, so a caller
    // that wants one asks IsMarkerAlreadySpawned first.
    if (!std::ranges::any_of(_spawnedMarkers, [object](const auto& listed) { return listed.Get() == object; })) {
        _spawnedMarkers.emplace_back(object);
        if (_offScreenIndicator)
            _offScreenIndicator->AddTrackedObject(object);
    }
    return marker;
}

Engine::Transform* InspectionMarkerSpawner::CreatePlaceholderMarker(const QVector3D& position,
                                                                    const QQuaternion& rotation, Node* parent) const
{
    auto* sphere = Engine::Primitive::Create(Engine::Primitive::Shape::Sphere, parent);
    sphere->SetPositionAndRotation(position, rotation);
    sphere->SetLocalScale({PlaceholderSize, PlaceholderSize, PlaceholderSize});
    sphere->GetComponent<Engine::MeshRenderer>()->SetColor(Qt::red);
    return sphere;
}

std::vector<InspectionMarkerInteractable*> InspectionMarkerSpawner::LiveMarkers() const
{
    // Keeps the order of spawning and skips entries whose object is gone or has no interactable,
    // so the lookups never meet a null marker.
    std::vector<InspectionMarkerInteractable*> markers;
    for (const auto& object : _spawnedMarkers) {
        if (auto* marker = object ? object->GetComponent<InspectionMarkerInteractable>() : nullptr)
            markers.push_back(marker);
    }
    return markers;
}

bool InspectionMarkerSpawner::IsMarkerAlreadySpawned(const QString& linkedTaskId) const
{
    // An unlinked marker carries an empty task id, so without the first test an empty argument
    // would match it.
    return !linkedTaskId.isEmpty() && std::ranges::any_of(LiveMarkers(), [&](const auto* marker) {
        return marker->MarkerId() == linkedTaskId || marker->LinkedTaskId() == linkedTaskId;
    });
}

InspectionMarkerInteractable* InspectionMarkerSpawner::FindMarkerByTaskId(const QString& taskId) const
{
    const auto markers = LiveMarkers();
    const auto found = std::ranges::find(markers, taskId, &InspectionMarkerInteractable::LinkedTaskId);
    // With several matches, the marker spawned first wins.
    return found == markers.end() ? nullptr : *found;
}

InspectionMarkerInteractable* InspectionMarkerSpawner::FindMarkerById(const QString& markerId) const
{
    const auto markers = LiveMarkers();
    const auto found = std::ranges::find(markers, markerId, &InspectionMarkerInteractable::MarkerId);
    return found == markers.end() ? nullptr : *found;
}

void InspectionMarkerSpawner::LinkMarkerToTask(const QString& markerId, const QString& taskId, const QString& taskTitle,
                                               const QString& taskDescription) const
{
    auto* marker = FindMarkerById(markerId);
    if (!marker)
        return;
    // Runs the same initialisation as spawning, with the marker id unchanged, so only the task
    // link is new.
    marker->Initialize(markerId, taskId);
    marker->UpdateTaskData(taskTitle, taskDescription);
    if (!taskTitle.isEmpty())
        marker->SetLabel(taskTitle);
    Log::Info("[InspectionMarkerSpawner] Linked visual marker {0} to task {1}", markerId, taskId);
}

void InspectionMarkerSpawner::UpdateMarkerId(const QString& oldMarkerId, const QString& newMarkerId) const
{
    auto* marker = FindMarkerById(oldMarkerId);
    if (!marker)
        return;
    marker->TakeStoredId(newMarkerId);
    // Keeps the node's name in the form given at spawning; lookups use the component's id, not
    // this name.
    marker->GetNode()->SetName("Marker_" + newMarkerId);
    Log::Info("[InspectionMarkerSpawner] Updated marker ID: {0} -> {1}", oldMarkerId, newMarkerId);
}

void InspectionMarkerSpawner::RemoveMarkerVisual(const QString& markerId)
{
    if (markerId.isEmpty())
        return;
    if (auto* marker = FindMarkerById(markerId)) {
        DestroyMarker(marker->GetTransform());
        Log::Info("[InspectionMarkerSpawner] Removed marker visual: {}", markerId);
    }
}

void InspectionMarkerSpawner::DestroyMarker(Engine::Transform* marker)
{
    if (!marker)
        return;
    if (_offScreenIndicator)
        _offScreenIndicator->RemoveTrackedObject(marker);
    // Must come before Destroy: a destroyed object's entry reads as empty and would no longer
    // equal this pointer, leaving a dead entry in the list.
    std::erase_if(_spawnedMarkers, [marker](const auto& listed) { return listed.Get() == marker; });
    marker->Destroy();
}

void InspectionMarkerSpawner::ClearAll()
{
    if (_offScreenIndicator)
        _offScreenIndicator->ClearTrackedObjects();
    for (const auto& object : _spawnedMarkers) {
        // Entries can already be empty when an object was destroyed by other means than
        // DestroyMarker.
        if (object)
            object->Destroy();
    }
    _spawnedMarkers.clear();
}

} // namespace Tillora
