/*
 * Sends the dashboard query with the variables record itself as the top-level JSON, under no
 * "filter" key.
 */
#include "backend/requests/ProjectDashboardRequests.h"

#include "backend/requests/Operation.h"

namespace Tillora {

Answer<ProjectDashboardResponseData>
ProjectDashboardRequests::RetrieveProjectDashboard(const ProjectDashboardVariables& variables)
{
    return Query("projects/ProjectDashboard", Json::ToValue(variables));
}

} // namespace Tillora
