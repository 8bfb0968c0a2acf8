/*
 * Lists things that have a stored pose and creates or destroys a marker node as each row is
 * switched. A ready model starts HandleModelReady, which removes the old markers, awaits the
 * subclass's Fetch and passes the result to List. From then on OnToggled looks markers up in
 * markersById and keeps the nodes in spawnedMarkers. The subclasses supply only their texts,
 * colour, tree group and the conversion of their records into markers. The tree is rebuilt after
 * each change, so that its group matches the spawned nodes.
 */
#include "features/viewer/facility/MarkerVisualizers.h"

#include "backend/Loads.h"
#include "backend/markers/InspectionMarkerService.h"
#include "backend/markers/SensorMarkerService.h"
#include "core/DataManager.h"
#include "engine/scene3d/drawing/MeshRenderer.h"
#include "records/placement/MatrixParts.h"

#include <bit>

namespace Tillora {
namespace {

QString ResolveProjectID()
{
    // The selected project takes precedence over the one whose details are loaded. If neither is
    // there the result is empty, and HandleModelReady then fetches nothing.
    if (!Data().SelectedProjectId.isEmpty())
        return Data().SelectedProjectId;
    return Data().CurrentProjectDetails ? Data().CurrentProjectDetails->Id : QString();
}

QString Or(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace

ModelViewMarkerVisualizer::ModelViewMarkerVisualizer(const Kind& kind, const QColor& color)
    : markerColor(color)
    , kind(kind)
{
}

void ModelViewMarkerVisualizer::OnEnable()
{
    Listen(panel->OnToggled, &ModelViewMarkerVisualizer::OnToggled);
    // Without the initializer nothing sets modelRoot, and OnToggled ignores all toggles while that
    // is null.
    if (modelViewerInitializer)
        Listen(modelViewerInitializer->OnModelViewerReady, &ModelViewMarkerVisualizer::HandleModelReady);
    else
        Log::Warning("{0} No TilloraModelViewerInitializer found — {1} panel will stay empty.", kind.logPrefix,
                     kind.plural);
}

Async<> ModelViewMarkerVisualizer::HandleModelReady(Ref<Transform> root)
{
    modelRoot = root;
    // The old markers go before the first wait, so they do not stand in the scene while the new
    // ones are fetched.
    ClearAllSpawned();

    const QString projectId = ResolveProjectID();
    if (projectId.isEmpty()) {
        Log::Warning("{0} Could not resolve current project ID — skipping {1} fetch.", kind.logPrefix, kind.fetchName);
        co_return panel->Fill({});
    }
    const QString failurePrefix = Format("{0} Fetch failed: ", kind.logPrefix);
    try {
        const FetchedMarkers fetched = co_await Fetch(projectId);
        // The component may have been destroyed during the wait, so this is checked before its
        // panel and members are used.
        if (IsDestroyed())
            co_return;
        // Listing comes before the outcome is judged, so markers that are known despite a failure
        // still get their rows.
        List(*fetched.ResponseData);
        std::ignore = Loaded(fetched, panel->Load(), kind.failure, {.logPrefix = failurePrefix});
    } catch (const std::exception& error) {
        // The prefix is a local, so the error can be logged even when the component is gone. The
        // panel is touched only after the check.
        Log::Error("{0}{1}", failurePrefix, error.what());
        if (!IsDestroyed())
            panel->Load().Fail(kind.failure);
    }
}

void ModelViewMarkerVisualizer::List(const Markers& fetched)
{
    markersById.clear();
    ToggleListPanel::Entries rows;
    for (const auto& marker : fetched) {
        // The id ties a row to its marker, so an empty or repeated one is dropped and the first
        // wins: two findings linked to the same task give one row, with the pose of the first.
        if (marker.id.isEmpty() || markersById.contains(marker.id))
            continue;
        markersById.insert(marker.id, marker);
        rows.push_back({marker.id, marker.rowText});
    }
    panel->Fill(rows);
    Log::Info("{0} Populated {1} panel with {2} entries.", kind.logPrefix, kind.plural, rows.size());
    RebuildHierarchy();
}

void ModelViewMarkerVisualizer::OnToggled(const QString& id, bool isOn)
{
    const auto shown = std::ranges::find(spawnedMarkers, id, [](const auto& entry) { return entry.first; });
    // A toggle that would change nothing is ignored. This also guarantees that `shown` points to
    // an entry when the code below switches a marker off.
    if (!modelRoot || !markersById.contains(id) || isOn == (shown != spawnedMarkers.end()))
        return;

    if (isOn) {
        spawnedMarkers.emplace_back(id, CreateMarkerInstance(markersById[id]));
    } else {
        // The node may already be gone. Its entry is erased all the same, so that the marker can
        // be switched on again.
        if (shown->second)
            shown->second->Destroy();
        spawnedMarkers.erase(shown);
    }
    RebuildHierarchy();
}

Transform* ModelViewMarkerVisualizer::CreateMarkerInstance(const Marker& marker) const
{
    Transform* object = nullptr;
    if (markerPrefab) {
        object = markerPrefab->Clone(modelRoot);
    } else {
        object = Engine::Primitive::Create(Engine::Primitive::Shape::Sphere, modelRoot);
        object->SetLocalScale({markerSize, markerSize, markerSize});
        object->GetComponent<Engine::MeshRenderer>()->SetMaterial(Engine::Material::Unlit(markerColor));
    }
    object->SetName(marker.objectName);
    // The scale is handed back unchanged, which keeps the sphere's size or the template's own. The
    // pose is relative to modelRoot, the parent in both cases.
    object->SetLocal(marker.localPosition, marker.localRotation, object->LocalScale());
    // Counting the trailing zeros gives the index of the lowest set bit: a mask of binary 1100
    // gives layer 2. A mask of 0 would give the full bit width, which is no layer, and so is
    // skipped.
    if (markerLayer)
        object->SetLayerRecursively(std::countr_zero(markerLayer));
    object->SetActive(true);
    return object;
}

void ModelViewMarkerVisualizer::RebuildHierarchy() const
{
    if (!hierarchyPanel || !modelRoot)
        return;
    ModelTreeRows::GroupRoots groups;
    // The member pointer picks the sensors' or the tasks' list. It is created even when no marker
    // is shown, so the tree receives an empty group and not a missing one.
    auto& members = (groups.*kind.treeGroup).emplace();
    for (const auto& [id, object] : spawnedMarkers)
        members.push_back(object);
    hierarchyPanel->BuildTree(modelRoot, ModelViewerController::HIERARCHY_SKIP_LEVELS, groups);
}

void ModelViewMarkerVisualizer::ClearAllSpawned()
{
    // The member is emptied before the first node is destroyed, so the loop runs over a list that
    // nothing else can change.
    for (const auto& [id, object] : std::exchange(spawnedMarkers, {})) {
        if (object)
            object->Destroy();
    }
}

ModelViewSensorMarkerVisualizer::ModelViewSensorMarkerVisualizer()
    : ModelViewMarkerVisualizer({"[ModelViewSensorMarkers]", "sensors", "sensor",
                                 "The sensor positions could not be loaded.", &ModelTreeRows::GroupRoots::sensorRoots},
                                QColor::fromRgbF(0.2F, 0.6F, 1))
{
}

Async<ModelViewMarkerVisualizer::FetchedMarkers> ModelViewSensorMarkerVisualizer::Fetch(QString projectId)
{
    // The list is a copy, so the loop after the wait sees the same devices even if the current
    // project's list is replaced meanwhile.
    const DeviceList devices = Data().CurrentProjectDevices;
    if (devices.empty())
        Log::Info("[ModelViewSensorMarkers] No devices found for this project.");
    const GraphQLOutcome positions = co_await SensorMarkerService::FetchDevicePositionsAsync(projectId, devices);

    Markers markers;
    for (const auto& device : devices) {
        // The call to front() below relies on HasPosition being true only for a device with at
        // least one scene object.
        if (!device || !device->HasPosition())
            continue;
        const auto pose = MatrixParts::Of(device->SceneObjects.front()->GetTransformMatrix());
        const QString name = device->DisplayName();
        markers.push_back({device->Id, name, Or(name, "SensorMarker_" + device->Id), pose.position, pose.rotation});
    }
    co_return {positions, std::move(markers)};
}

ModelViewTaskMarkerVisualizer::ModelViewTaskMarkerVisualizer()
    : ModelViewMarkerVisualizer({"[ModelViewTaskMarkers]", "tasks", "marker", "The task positions could not be loaded.",
                                 &ModelTreeRows::GroupRoots::taskRoots},
                                QColor::fromRgbF(1, 0.4F, 0.1F))
{
}

Async<ModelViewMarkerVisualizer::FetchedMarkers> ModelViewTaskMarkerVisualizer::Fetch(QString projectId)
{
    Markers markers;
    const auto findings = co_await InspectionMarkerService::FetchMarkersForProjectAsync(projectId);
    for (const auto& finding : *findings.ResponseData) {
        // A finding without a linked task goes by its scene object's id. If both are empty, List
        // drops the marker. An untitled finding for task T7 gets the row "Task T7" and the node
        // "TaskMarker_T7".
        const QString id = Or(finding.LinkedTaskId, finding.SceneObjectId);
        markers.push_back({id, Or(finding.TaskTitle, "Task " + id), Or(finding.TaskTitle, "TaskMarker_" + id),
                           finding.LocalPosition, finding.LocalRotation});
    }
    co_return {findings, std::move(markers)};
}

} // namespace Tillora
