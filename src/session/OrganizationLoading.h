#pragma once

#include "backend/RequestFailure.h"
#include "engine/runtime/Vocabulary.h"
#include "records/devices/DeviceOperations.h"
#include "records/facilities/ProjectOperations.h"
#include "records/organizations/OrganizationOperations.h"
#include "records/organizations/OrganizationRelatedData.h"

// What the session start and the organization switches share.
namespace Tillora {

/// The plain preference that holds the organization chosen last.
inline constexpr auto LastOrganizationIdKey = "LastOrganizationId";

/// In the worker view, only tasks in the statuses that have been active until now are counted.
OrganizationRelatedParams RelatedDataParams();
/// With those parameters, for the organization of the header. The data knows the writes that it holds already.
Answer<OrganizationRelatedResponseData> RequestRelatedData();

/// Puts the data, and the names of its active statuses, into the session store. Its facilities are not loaded yet.
void StoreRelatedData(const OrganizationRelatedResponseData& data);

/// The session can go on without either. Their answers go to the store through the functions below, which report a
/// failure and mark it there, so that what reads the list later tells it.
Answer<DevicesResponseData> RequestOrganizationDevices(const QString& organizationId);
/// Of the organization in the "Organization" header.
Answer<RetrieveProjectsResponseData> RequestOrganizationFacilities();

/// After a failure the store holds no sensors.
void StoreOrganizationDevices(const GraphQLResult<DevicesResponseData>& result, const FailureReport& report);
/// After a failure the store keeps the facilities that it held, which are this organization's or none. True for a
/// success.
bool StoreOrganizationFacilities(const GraphQLResult<RetrieveProjectsResponseData>& result,
                                 const FailureReport& report);

} // namespace Tillora
