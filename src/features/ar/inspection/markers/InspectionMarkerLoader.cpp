/*
 * Fetches the findings of the facility that an anchor picture belongs to and spawns a marker for
 * each below the section's root. A refresh first works out which tasks to ask for, then fetches,
 * spawns what came back and last settles the load state. The fetch suspends, so the strings are
 * taken by value and the root is checked again before it is used.
 */
#include "features/ar/inspection/markers/InspectionMarkerLoader.h"

#include "backend/Loads.h"
#include "core/DataManager.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "features/ar/inspection/markers/InspectionMarkerSpawner.h"
#include "features/ar/scan/SectionImage.h"
#include "toolkit/feedback/LoadState.h"

namespace Tillora {

Async<> InspectionMarkerLoader::RefreshMarkersAsync(QString anchorImageId, QString sectionName,
                                                    Ref<Engine::Transform> anchorRoot)
{
    if (anchorImageId.isEmpty())
        co_return;
    // Stays unset without a source task, so that no filter is passed on.
    InspectionMarkerService::TaskIds related;
    if (Data().SourceTaskId != 0) {
        related = GetRelatedTaskIds();
        Log::Info("[InspectionMarkerLoader] Filtering markers for task {0}. Found {1} related task IDs.",
                  Data().SourceTaskId, related->size());
    }
    try {
        co_await LoadMarkersFromBackendAsync(anchorImageId, sectionName, anchorRoot, std::move(related));
    } catch (const std::exception& error) {
        Log::Error("[InspectionMarkerLoader] Exception during RefreshMarkers: {}", error.what());
    }
}

// Ids are kept as text, the form in which markers carry them: source 12 with children 15 and 16
// gives "12", "15" and "16".
QSet<QString> InspectionMarkerLoader::GetRelatedTaskIds()
{
    const quint64 source = Data().SourceTaskId;
    QSet<QString> ids;
    if (source == 0)
        return ids;
    ids.insert(QString::number(source));
    const TaskDetailsData& details = Data().TaskRelatedData.TaskDetails;
    // The details in memory may be those of another task, whose children must not enter the
    // filter: with source 12 and the details of 9, only "12" is returned.
    if (details.Id != source) {
        Log::Warning("[InspectionMarkerLoader] TaskDetails (ID: {0}) does not match SourceTaskId ({1}). Subtask "
                     "markers may be hidden.",
                     details.Id ? QString::number(details.Id) : QString(), source);
        return ids;
    }
    for (const auto& child : details.Children) {
        ids.insert(QString::number(child.Id));
        Log::Info("[InspectionMarkerLoader] Added child task ID to filter: {0}", child.Id);
    }
    return ids;
}

Async<> InspectionMarkerLoader::LoadMarkersFromBackendAsync(QString anchorImageId, QString sectionName,
                                                            Ref<Engine::Transform> anchorRoot,
                                                            InspectionMarkerService::TaskIds relatedTaskIds)
{
    const QString projectId = GetProjectIDForAnchor(anchorImageId);
    if (projectId.isEmpty()) {
        Log::Warning("[InspectionMarkerLoader] Could not resolve ProjectID for current anchor — cannot load markers");
        co_return;
    }
    // The list is read below even after a failure, so the service must give one then too, if only
    // an empty one.
    const auto results = co_await InspectionMarkerService::FetchMarkersForProjectAsync(projectId, relatedTaskIds);
    // After a failure, the markers that are known all the same; the section may have others.
    ProcessFetchedMarkers(*results.ResponseData, anchorImageId, sectionName, anchorRoot);
    // Emptiness is judged by what was fetched, not by what was spawned, so results skipped as
    // duplicates still count.
    if (Loaded(results, load, "The findings of this space could not be loaded.",
               {.logPrefix = "[InspectionMarkerLoader] Failed to load markers: "}))
        load.Succeed(results.ResponseData->empty());
}

void InspectionMarkerLoader::ProcessFetchedMarkers(const std::vector<MarkerLoadResult>& results,
                                                   const QString& anchorImageId, const QString& sectionName,
                                                   Engine::Transform* anchorRoot)
{
    int spawned = 0;
    for (const auto& result : results) {
        // The root may have gone during the fetch, and overlapping refreshes may bring the same
        // task twice; neither case spawns a marker.
        if (!anchorRoot || spawner.IsMarkerAlreadySpawned(result.LinkedTaskId))
            continue;
        // The constructor makes a random id and an empty note, which the next lines replace with
        // the backend's id and with no note.
        InspectionMarkerData record(anchorImageId, sectionName, result.LocalPosition, result.LocalRotation);
        record.markerId = result.SceneObjectId;
        record.note.reset();
        record.linkedTaskId = result.LinkedTaskId;
        // Marks the id as the backend's. Otherwise HasStoredId stays false and a later move looks
        // the id up first.
        if (auto* marker = spawner.SpawnMarkerVisualAndGetInteractable(&record, anchorRoot, result.TaskTitle,
                                                                       result.TaskDescription))
            marker->TakeStoredId(result.SceneObjectId);
        ++spawned;
    }
    Log::Info("[InspectionMarkerLoader] Marker processing complete: {0} spawned", spawned);
}

QString InspectionMarkerLoader::GetProjectIDForAnchor(const QString& anchorImageId)
{
    return FacilityOfImage(anchorImageId);
}

} // namespace Tillora
