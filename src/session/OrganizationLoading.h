#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/devices/DeviceData.h"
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

/// None after a failure: the session can do without.
Async<DeviceList> RequestOrganizationDevices(QString organizationId);

/// The facilities of the organization in the "Organization" header; none after a failure.
Async<std::vector<ProjectData>> RequestOrganizationFacilities();

} // namespace Tillora
