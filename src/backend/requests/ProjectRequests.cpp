/*
 * Turns each call into a named operation with JSON variables: reads go through `Query`, changes
 * through `Mutate`. A filter travels under "filter" and new data under "input". The operation
 * converts on return to an `Answer` of the declared response type, so the operation's name and
 * that type must be changed together.
 */
#include "backend/requests/ProjectRequests.h"

#include "backend/requests/Operation.h"

namespace Tillora {

Answer<RetrieveProjectsResponseData> ProjectRequests::RetrieveProjects(const RetrieveProjectsFilter& filter)
{
    return Query("projects/Projects", Json::Object({{"filter", filter}}));
}

Answer<RetrieveProjectResponseData> ProjectRequests::RetrieveProject(const RetrieveProjectFilter& filter)
{
    return Query("projects/Project", Json::Object({{"filter", filter}}));
}

Answer<CreateProjectResponseData> ProjectRequests::CreateProject(const CreateProjectPayload& payload)
{
    return Mutate("projects/CreateProject", Json::Object({{"input", payload}}));
}

Answer<UpdateProjectResponseData> ProjectRequests::UpdateProject(const UpdateProjectParams& params)
{
    return Mutate("projects/UpdateProject", Json::Object({{"filter", params.Filter}, {"input", params.Input}}));
}

Answer<DeleteProjectResponseData> ProjectRequests::DeleteProject(const DeleteProjectFilter& filter)
{
    return Mutate("projects/DeleteProject", Json::Object({{"filter", filter}}));
}

} // namespace Tillora
