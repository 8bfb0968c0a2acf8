/*
 * Queries the backend for parts of a scene and files the answers. Scene queries go through
 * `Download`, which hands an accepted answer to a function that either replaces `Data().SceneData`
 * or merges into it. Replacing also drops steps merged earlier, so procedures are requested first
 * and the details of one procedure after that. Step media bypass the scene data and live in a
 * cache keyed by step id, which is asked before the backend.
 */
#include "placement/procedures/SceneObjectsNetworkingManager.h"

#include "backend/RequestFailure.h"
#include "backend/requests/SceneObjectsRequests.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "records/scene/ProcedureMetadata.h"
#include "records/tasks/StepMediaAttachments.h"
#include "toolkit/Feedback.h"
#include "toolkit/feedback/LoadingManager.h"

namespace Tillora::SceneObjectsNetworkingManager {
namespace {

// Entries stay until `ClearMediaCache`. There is no lock, so the callers must share one thread.
QHash<QString, MediaList> _stepMediaCache;

/// Runs the scene query behind the loading overlay, and hands a successful answer to `store`.
Async<bool> Download(QString loadingText, RetrieveSceneParams params, QString failure,
                     std::function<void(const RetrieveSceneResponseData&)> store)
{
    // The parameters are taken by value because the coroutine outlives the call: references to the
    // caller's temporaries would dangle after the first suspension.
    ShowLoading();
    if (LoadingManager::Instance)
        LoadingManager::Instance->ShowLoadingText(loadingText);

    const auto result = co_await SceneObjectsRequests::RetrieveScene(params);
    // A refused answer ends here with false and `store` is not run, so the scene data stays as it
    // was.
    if (!Accepted(result, {.logPrefix = "[SceneObjectsNetworking] " + failure}))
        co_return false;
    // Stored before the overlay goes, so the new data is in place when the user can act again.
    store(*result.ResponseData);
    HideLoading();
    co_return true;
}

void ReplaceSceneData(const RetrieveSceneResponseData& data)
{
    // This loop only logs; objects without a plan, or at another level than 1, are still stored
    // below.
    for (const auto& object : data.SceneObjects.Items) {
        if (object && object->depthLevel == 1 && object->Plan())
            Log::Info("[SceneObjectsNetworking] Found procedure: {0}", object->Plan()->title);
    }
    // Must come before the event, so that a listener which reads `Data().SceneData` finds the new
    // answer there.
    Data().SceneData = data;
    Bus().AREvents.OnSceneDataRetrieved.Raise(data);
}

// Appends the records whose id is not stored yet. A known record is kept as it is, even if the
// fetched one differs. As `stored` grows during the loop, repeats within `fetched` are dropped
// too: ids {a, b} with fetched {b, c, c} become {a, b, c}. Null records are skipped.
template<class Record>
void AppendNew(std::vector<std::shared_ptr<Record>>& stored, const std::vector<std::shared_ptr<Record>>& fetched)
{
    for (const auto& record : fetched) {
        if (record
            && std::ranges::none_of(stored, [&record](const auto& known) { return known && known->id == record->id; }))
            stored.push_back(record);
    }
}

} // namespace

Async<bool> RequestProceduresData(QString sceneID, QString localizationProviderID)
{
    Log::Info("[SceneObjectsNetworking] Fetching Level 0+1 for facility: {0}, provider: {1}", sceneID,
              localizationProviderID);
    // Both levels come in one query, so the list mixes the facility's own objects with its
    // procedures; `depthLevel` tells them apart.
    const SceneObjectsFilter filter{.sceneID = sceneID,
                                    .depthLevels = std::vector{0, 1},
                                    .localizationProviderIDs = QStringList{localizationProviderID},
                                    .metadataSchemaDefinitionNames = QStringList{"default", "Procedure Plan"},
                                    .order = "desc",
                                    .orderby = "depth_level_order",
                                    .includeDescendants = false};
    // This is no coroutine itself: it hands on the task of `Download`, which holds its own copies
    // of the filter and texts. The lambda captures nothing, so nothing refers back to this
    // finished call.
    return Download(
        "Downloading Procedures", {filter, AssetFilter()}, "Failed to retrieve procedures: ", [](const auto& data) {
            Log::Info("[SceneObjectsNetworking] Level 0+1 retrieved. Count: {0}", data.SceneObjects.Items.size());
            ReplaceSceneData(data);
        });
}

Async<bool> RequestProcedureSceneData(QString sceneID, QString procedureID, QString localizationProviderID)
{
    Log::Info("[SceneObjectsNetworking] Fetching Level 2 for procedure: {0}", procedureID);
    // `parentID` narrows the answer to one procedure's steps, which is why it has to be merged:
    // replacing would lose the procedures and the steps of others.
    const SceneObjectsFilter filter{.sceneID = sceneID,
                                    .parentID = procedureID,
                                    .depthLevels = std::vector{2},
                                    .localizationProviderIDs = QStringList{localizationProviderID},
                                    .metadataSchemaDefinitionNames = QStringList{"Procedure Plan Item"},
                                    .order = "asc",
                                    .orderby = "depth_level_order"};
    return Download("Downloading Procedure Details", {filter, AssetFilter()},
                    "Failed to retrieve procedure details: ", [](const auto& data) {
                        Log::Info("[SceneObjectsNetworking] Level 2 retrieved. Count: {0}",
                                  data.SceneObjects.Items.size());
                        // Raises no event, unlike the replacing path, so callers learn of the new
                        // steps from the awaited result. Steps fetched earlier are not refreshed
                        // by asking again.
                        MergeSceneData(data);
                    });
}

Async<std::optional<MediaList>> RequestStepMediaData(QString sceneID, QString stepID)
{
    // An empty list counts as a hit, so a step known to have no media causes no second query.
    if (const auto cached = GetCachedMedia(stepID)) {
        Log::Info("[SceneObjectsNetworking] Using cached media for step: {0} (count: {1})", stepID, cached->size());
        co_return cached;
    }

    Log::Info("[SceneObjectsNetworking] Fetching Level 3 media for step: {0}", stepID);
    const auto result = co_await SceneObjectsRequests::RetrieveMediaSceneObjects(
        {.sceneID = sceneID,
         .parentID = stepID,
         .depthLevels = std::vector{3},
         .assetTypes = QStringList{"media"},
         .metadataSchemaDefinitionNames = QStringList{"default"}});
    if (!result.IsSuccess) {
        if (result.IsNetworkError())
            Log::Error("[SceneObjectsNetworking] Network error fetching step media");
        else
            Log::Error("[SceneObjectsNetworking] Failed to retrieve step media: {0}", result.ErrorMessage);
        // Gives an empty optional, which callers can tell from the empty list of a step without
        // media. Nothing is cached, so the next call asks the backend again.
        co_return {};
    }

    // An answer that lacks the list is treated as a list with no items, and is cached as such.
    const auto items = result.ResponseData->SceneObjects.value_or(Paginatable<SceneObjectWithAsset>()).Items;
    Log::Info("[SceneObjectsNetworking] Level 3 media retrieved. Count: {0}", items.size());
    // The assignment yields the cached list, from which the caller's result is copied; changing
    // that result leaves the cache alone.
    co_return _stepMediaCache[stepID] = MediaAssetConverter::ToAttachmentDataList(items);
}

Async<> RequestSceneData(RetrieveSceneParams params)
{
    // The outcome is dropped, so callers cannot tell a failure from the result. On success the
    // stored scene is replaced, whatever part of it `params` asked for.
    co_await Download("Downloading Procedure Information", params,
                      "Failed to retrieve scene data: ", [](const auto& data) {
                          Log::Info("[SceneObjectsNetworking] Scene data retrieved successfully.");
                          ReplaceSceneData(data);
                      });
}

Async<> RequestSceneObjects(SceneObjectsFilter filter)
{
    const auto result = co_await SceneObjectsRequests::RetrieveSceneObjects(filter);
    // This request puts up no overlay of its own, and asks for one that is already up to be kept
    // unless the failure is a network error.
    if (!Accepted(result,
                  {.logPrefix = "[SceneObjectsNetworking] Failed to retrieve scene objects: ",
                   .keepOverlay = !result.IsNetworkError()}))
        co_return;
    Log::Info("[SceneObjectsNetworking] Scene objects retrieved successfully.");
    Bus().AREvents.OnSceneObjectsRetrieved.Raise(*result.ResponseData);
}

void MergeSceneData(const RetrieveSceneResponseData& data)
{
    auto& stored = Data().SceneData;
    // With nothing stored the answer is taken whole, including what lies outside the two lists.
    // Later merges touch just the lists, so the rest stays as the first answer left it.
    if (stored.SceneObjects.Items.empty() && stored.Assets.Items.empty()) {
        stored = data;
        return;
    }
    AppendNew(stored.SceneObjects.Items, data.SceneObjects.Items);
    Log::Info("[SceneObjectsNetworking] Merged. Total scene objects: {0}", stored.SceneObjects.Items.size());
    AppendNew(stored.Assets.Items, data.Assets.Items);
}

bool HasCachedMedia(const QString& stepID)
{
    return _stepMediaCache.contains(stepID);
}

std::optional<MediaList> GetCachedMedia(const QString& stepID)
{
    // Looks before it reads, because `value` would give an empty list for an unknown step, which
    // means "no media" here.
    return HasCachedMedia(stepID) ? std::optional(_stepMediaCache.value(stepID)) : std::nullopt;
}

void ClearMediaCache()
{
    _stepMediaCache.clear();
    Log::Info("[SceneObjectsNetworking] Media cache cleared");
}

} // namespace Tillora::SceneObjectsNetworkingManager
