#pragma once

#include "backend/Results.h"
#include "records/facilities/ProjectDashboard.h"

namespace Tillora {

/// Loads all that a facility's dashboard and the model viewer need, in one query.
class ProjectDashboardRequests {
public:
    static Answer<ProjectDashboardResponseData> RetrieveProjectDashboard(const ProjectDashboardVariables& variables);
};

} // namespace Tillora
