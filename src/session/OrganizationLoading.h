#pragma once

#include "records/organizations/OrganizationOperations.h"
#include "records/organizations/OrganizationRelatedData.h"

// What the session start and the organization switches share.
namespace Tillora {

/// The plain preference that holds the organization chosen last.
inline constexpr auto LastOrganizationIdKey = "LastOrganizationId";

/// In the worker view, only tasks in the statuses that have been active until now are counted.
OrganizationRelatedParams RelatedDataParams();

/// Puts the data, and the names of its active statuses, into the session store.
void StoreRelatedData(const OrganizationRelatedResponseData& data);

} // namespace Tillora
