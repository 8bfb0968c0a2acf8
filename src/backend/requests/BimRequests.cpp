/*
 * Wraps the building model reads: each method packs its arguments under a single filter variable
 * and returns the query as an Answer.
 */
#include "backend/requests/BimRequests.h"

#include "backend/requests/Operation.h"

namespace Tillora {

Answer<BimElementResponseData> BimElementRequests::RetrieveBimElement(const QString& projectId,
                                                                      const QString& elementId)
{
    return Query("bim/BimElement", Json::Object({{"filter", BimElementFilter{projectId, elementId}}}));
}

Answer<BimTreeResponseData> BimTreeRequests::RetrieveBimTree(const QString& projectId,
                                                             Engine::Cancellation cancellation)
{
    // Query stores the cancellation in the request before the request goes out, so it has to be
    // handed over here and cannot be added to the Answer afterwards.
    return Query("bim/BimTree", Json::Object({{"filter", Json::Object({{"projectId", projectId}})}}),
                 std::move(cancellation));
}

Answer<IfcTypeGroupsResponseData> IfcTypeGroupRequests::RetrieveIfcTypeGroups(const IfcTypeGroupsFilter& filter)
{
    return Query("bim/IFCTypeGroups", Json::Object({{"filter", filter}}));
}

} // namespace Tillora
