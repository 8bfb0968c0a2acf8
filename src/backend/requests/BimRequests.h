#pragma once

#include "backend/Results.h"
#include "engine/net/Cancellation.h"
#include "records/facilities/BimOperations.h"

namespace Tillora {

/// Reads one element of a building model, with its property sets.
class BimElementRequests {
public:
    static Answer<BimElementResponseData> RetrieveBimElement(const QString& projectId, const QString& elementId);
};

/// Reads a building model's element tree: the roots and six levels below them.
class BimTreeRequests {
public:
    static Answer<BimTreeResponseData> RetrieveBimTree(const QString& projectId,
                                                       Engine::Cancellation cancellation = {});
};

/// Reads the groups into which a facility sorts its IFC types.
class IfcTypeGroupRequests {
public:
    static Answer<IfcTypeGroupsResponseData> RetrieveIfcTypeGroups(const IfcTypeGroupsFilter& filter);
};

} // namespace Tillora
