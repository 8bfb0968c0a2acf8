#pragma once

#include "backend/Results.h"
#include "records/scene/MediaSceneObjects.h"
#include "records/scene/SceneOperations.h"

namespace Tillora {

/// Reads what is placed in a facility's spaces.
class SceneObjectsRequests {
public:
    static Answer<SceneObjectsResponseData> RetrieveSceneObjects(const SceneObjectsFilter& filter);
    static Answer<RetrieveSceneResponseData> RetrieveScene(const RetrieveSceneParams& params);
    /// With the content of each object's asset.
    static Answer<MediaSceneObjectsResponseData> RetrieveMediaSceneObjects(const SceneObjectsFilter& filter);
};

} // namespace Tillora
