/*
 * Turns tasks fetched from the backend into markers to load, and sends changes of a task's place
 * the other way. Both fetches ask for the first page of active tasks; the marker fetch also
 * replaces the session store's task list, which serves as the fallback when a later fetch fails. A
 * position update that the backend confirms is written into that same list. No notification is
 * raised here: the outcome goes back to the caller to judge.
 */
#include "backend/markers/InspectionMarkerService.h"

#include "backend/markers/MarkerPose.h"
#include "backend/requests/TaskRequests.h"
#include "core/DataManager.h"
#include "records/placement/MatrixParts.h"

namespace Tillora {

namespace {

constexpr std::size_t MatrixSize = 16;

// A task gives at most one marker, from its first scene object with a usable matrix. Nothing is
// returned when the task has no objects or none of them qualifies, and the caller then leaves the
// task out.
std::optional<MarkerLoadResult> MarkerOf(const TaskData& task)
{
    for (const auto& object : task.SceneObjects) {
        const auto& transform = object->transform;
        // Tested before `GetMatrix` is called: an object with no transform, or with 15 values
        // instead of 16, is logged and the next one gets its turn.
        if (!transform || transform->data.size() != MatrixSize) {
            Log::Warning(
                "[InspectionMarkerService] Skipping scene object {0} for task {1}: missing or invalid transform data",
                object->id, task.Id);
            continue;
        }
        const auto pose = MatrixParts::Of(transform->GetMatrix());
        Log::Info("[InspectionMarkerService] Loading marker for task {0}, sceneObjectId={1}, localPos={2}, "
                  "transformData=[{3}], orientation={4}",
                  task.Id, object->id, MarkerPose::Describe(pose.position), MarkerPose::Describe(transform->data),
                  Engine::EnumName(transform->orientation));
        return MarkerLoadResult{
            .SceneObjectId = object->id,
            .LinkedTaskId = QString::number(task.Id),
            .TaskTitle = task.Title,
            .TaskDescription = task.Description,
            .LocalPosition = pose.position,
            .LocalRotation = pose.rotation,
            .LocalizationProviderID = object->localizationProviderID,
        };
    }
    return std::nullopt;
}

/// Nothing when the answer lacks the task; an empty id when the task has no place.
std::optional<QString> PositionIdIn(const std::vector<TaskData>& tasks, quint64 taskId)
{
    const auto task = std::ranges::find(tasks, taskId, &TaskData::Id);
    if (task == tasks.end())
        return std::nullopt;
    // Only the front object counts, even when a later one has an id. An empty string is thus a
    // valid answer, distinct from the `nullopt` above.
    if (task->SceneObjects.empty() || !task->SceneObjects.front())
        return QString();
    return task->SceneObjects.front()->id;
}

/// The session store's copy of the task takes the place that the backend now keeps under that id, so that markers
/// shown from the store after a failed load stand where the backend has them.
void KeepPlaceInStore(quint64 taskId, const QString& sceneObjectId, const TransformMatrixData& place)
{
    auto& tasks = Data().TaskRelatedData.Tasks.Items;
    const auto task = std::ranges::find(tasks, taskId, &TaskData::Id);
    if (task == tasks.end())
        return;
    auto& objects = task->SceneObjects;
    const auto kept =
        std::ranges::find_if(objects, [&](const auto& object) { return object && object->id == sceneObjectId; });
    // The change is made on a copy, which then replaces the pointer in the list: whoever still
    // shares the old object keeps seeing the old place. The copy also carries over the object's
    // other fields; a new object has only its id and place.
    auto moved =
        kept != objects.end() ? std::make_shared<SceneObjectData>(**kept) : std::make_shared<SceneObjectData>();
    moved->id = sceneObjectId;
    moved->transform = place;
    // A known id keeps its position in the list. An unknown one goes to the front, where
    // `PositionIdIn` looks and `MarkerOf` starts.
    if (kept != objects.end())
        *kept = std::move(moved);
    else
        objects.insert(objects.begin(), std::move(moved));
}

} // namespace

Answer<std::vector<MarkerLoadResult>> InspectionMarkerService::FetchMarkersForProjectAsync(QString projectID,
                                                                                           TaskIds relatedTaskIds)
{
    const auto result = co_await TaskRequests().RetrieveTasks(
        {{.ProjectID = projectID, .IncludeUnassigned = true, .ArchiveInclusion = "active", .Pagination = FirstPage}});
    // Copied out of the const result, so that a success without a task list can be turned into a
    // failure and take the fallback path below.
    GraphQLOutcome outcome = result;
    if (result.IsSuccess && !result.ResponseData->Tasks)
        outcome = {.ErrorType = ErrorTypeEnum::SerializationError, .ErrorMessage = "The answer carries no tasks"};
    auto& cached = Data().TaskRelatedData.Tasks.Items;
    if (outcome.IsSuccess) {
        // The store takes the whole answer; `relatedTaskIds` narrows only the markers returned.
        cached = result.ResponseData->Tasks->Items;
        Log::Info("[InspectionMarkerService] Fetched {0} tasks for project {1}", cached.size(), projectID);
        co_return {outcome, ConvertTasksToMarkerResults(cached, relatedTaskIds)};
    }

    Log::Warning("[InspectionMarkerService] Failed to fetch tasks: {0}", outcome.ErrorMessage);
    // Filtered as a copy, because the store may hold tasks of other projects that must stay there.
    // The answer then carries the failed outcome and the markers together, so a caller that looks
    // only at `IsSuccess` misses the stored ones.
    std::vector<TaskData> tasks = cached;
    std::erase_if(tasks, [&](const TaskData& task) { return task.ProjectID != projectID; });
    co_return {outcome, ConvertTasksToMarkerResults(tasks, relatedTaskIds)};
}

Answer<QString> InspectionMarkerService::FetchPositionIdAsync(std::optional<QString> projectID, quint64 taskId)
{
    const auto result = co_await TaskRequests().RetrieveTasks(
        {{.ProjectID = projectID, .IncludeUnassigned = true, .ArchiveInclusion = "active", .Pagination = FirstPage}});
    if (!result.IsSuccess)
        co_return {result};
    const auto id = result.ResponseData->Tasks ? PositionIdIn(result.ResponseData->Tasks->Items, taskId) : std::nullopt;
    // Tests whether there is an id at all, not whether it is empty: a task without a place goes on
    // to the success below with an empty string.
    if (!id) {
        co_return {{.ErrorType = ErrorTypeEnum::SerializationError,
                    .ErrorMessage = Format("The answer carries no task {0}", taskId)}};
    }
    co_return {result, *id};
}

std::vector<MarkerLoadResult> InspectionMarkerService::ConvertTasksToMarkerResults(const std::vector<TaskData>& tasks,
                                                                                   const TaskIds& relatedTaskIds)
{
    std::vector<MarkerLoadResult> markers;
    for (const auto& task : tasks) {
        // Unset ids let all tasks through, while a set that is empty lets none through. Ids are
        // compared as decimal text, so task 42 matches "42" but not "042".
        if (relatedTaskIds && !relatedTaskIds->contains(QString::number(task.Id)))
            continue;
        if (auto marker = MarkerOf(task))
            markers.push_back(std::move(*marker));
    }
    return markers;
}

Answer<DeleteTaskResponseData> InspectionMarkerService::DeleteTaskAsync(quint64 taskId)
{
    Log::Info("[InspectionMarkerService] Deleting/Archiving backend task {0}", taskId);
    // Nothing follows the answer here, so the pending request itself is handed to the caller
    // instead of being awaited.
    return TaskRequests().DeleteTask({.Filter = {taskId}, .SoftDelete = true});
}

// The arguments are taken by value because the id and the pose are needed again after the
// `co_await`, when the caller's own may be gone.
Answer<UpdateTaskPositionResponseData> InspectionMarkerService::UpdateTaskPositionAsync(quint64 taskId,
                                                                                        QString sceneObjectId,
                                                                                        QVector3D localPos,
                                                                                        QQuaternion localRot)
{
    const TransformMatrixPayloadInput position = MarkerPose::ToPayload(localPos, localRot);
    Log::Info("[InspectionMarkerService] Updating backend task position: {0}, sceneObjectId: {1}, localPos: {2}, "
              "transformData: [{3}], orientation: {4}",
              taskId, sceneObjectId, MarkerPose::Describe(localPos), MarkerPose::Describe(position.Data),
              position.Orientation);
    const auto result = co_await TaskRequests().UpdateTaskPosition({taskId, sceneObjectId, position});
    Log::Info("[InspectionMarkerService] UpdateTaskPosition result: IsSuccess={0}, Error={1}",
              result.IsSuccess ? "True" : "False", result.ErrorMessage);
    // The store moves only once the backend has confirmed the new place; after a failure or an
    // unconfirmed answer it keeps the old one. The result is returned unchanged in either case.
    if (result.IsSuccess && result.ResponseData->UpdateTaskPosition)
        KeepPlaceInStore(taskId, sceneObjectId, MarkerPose::ToMatrix(localPos, localRot));
    co_return result;
}

Answer<SetTaskPositionResponseData> InspectionMarkerService::SetTaskPositionAsync(quint64 taskId,
                                                                                  QString localizationProviderID,
                                                                                  QVector3D localPos,
                                                                                  QQuaternion localRot)
{
    const TransformMatrixPayloadInput position = MarkerPose::ToPayload(localPos, localRot);
    Log::Info("[InspectionMarkerService] Setting backend task position: {0}, localPos: {1}, transformData: [{2}]",
              taskId, MarkerPose::Describe(localPos), MarkerPose::Describe(position.Data));
    // There is no scene object id here to find a stored object by, and the session store is left
    // as it is.
    return TaskRequests::SetTaskPosition(
        {.TaskID = taskId, .LocalizationProviderID = localizationProviderID, .Position = position});
}

} // namespace Tillora
