/*
 * Builds the scene queries, all of them reads sent through `Query`. The two that list objects take
 * the same filter type and wrap it under "filter"; `RetrieveScene` passes its whole parameter
 * record as the variables.
 */
#include "backend/requests/SceneObjectsRequests.h"

#include "backend/requests/Operation.h"

namespace Tillora {

Answer<SceneObjectsResponseData> SceneObjectsRequests::RetrieveSceneObjects(const SceneObjectsFilter& filter)
{
    return Query("scenes/RetrieveSceneObjects", Json::Object({{"filter", filter}}));
}

Answer<RetrieveSceneResponseData> SceneObjectsRequests::RetrieveScene(const RetrieveSceneParams& params)
{
    return Query("scenes/RetrieveSceneData", Json::ToValue(params));
}

Answer<MediaSceneObjectsResponseData> SceneObjectsRequests::RetrieveMediaSceneObjects(const SceneObjectsFilter& filter)
{
    return Query("scenes/RetrieveMediaSceneObjects", Json::Object({{"filter", filter}}));
}

} // namespace Tillora
