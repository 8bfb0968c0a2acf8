/*
 * Offers static calls that keep no state: each takes one record and gives an `Answer` of its own
 * response type. An update's record holds two parts, the filter and the input, which are sent
 * under separate keys.
 */
#pragma once

#include "backend/Results.h"
#include "records/facilities/ProjectOperations.h"

namespace Tillora {

/// The operations on the current organization's facilities.
class ProjectRequests {
public:
    static Answer<RetrieveProjectsResponseData> RetrieveProjects(const RetrieveProjectsFilter& filter);
    static Answer<RetrieveProjectResponseData> RetrieveProject(const RetrieveProjectFilter& filter);
    static Answer<CreateProjectResponseData> CreateProject(const CreateProjectPayload& payload);
    static Answer<UpdateProjectResponseData> UpdateProject(const UpdateProjectParams& params);
    static Answer<DeleteProjectResponseData> DeleteProject(const DeleteProjectFilter& filter);
};

} // namespace Tillora
