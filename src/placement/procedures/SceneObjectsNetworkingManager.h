#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/scene/SceneOperations.h"
#include "records/tasks/AttachmentData.h"

/// Fetches a facility's tree of procedures into `Data().SceneData`, level by level: its own objects (0), procedures
/// (1), their steps (2) and the steps' media (3), which go into a cache of their own.
namespace Tillora::SceneObjectsNetworkingManager {

using MediaList = std::vector<AttachmentData>;

/// Levels 0 and 1, which replace all that was stored.
Async<bool> RequestProceduresData(QString sceneID, QString localizationProviderID);
/// Level 2 of one procedure, which is merged in.
Async<bool> RequestProcedureSceneData(QString sceneID, QString procedureID, QString localizationProviderID);
/// Level 3 of one step; nothing on failure.
Async<std::optional<MediaList>> RequestStepMediaData(QString sceneID, QString stepID);

Async<> RequestSceneData(RetrieveSceneParams params);
/// The answer goes only to `OnSceneObjectsRetrieved`.
Async<> RequestSceneObjects(SceneObjectsFilter filter);
/// Adds the objects and assets whose ids are new.
void MergeSceneData(const RetrieveSceneResponseData& data);

bool HasCachedMedia(const QString& stepID);
std::optional<MediaList> GetCachedMedia(const QString& stepID);
void ClearMediaCache();

} // namespace Tillora::SceneObjectsNetworkingManager
