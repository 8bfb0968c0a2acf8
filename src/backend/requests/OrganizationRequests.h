#pragma once

#include "backend/Results.h"
#include "records/organizations/OrganizationOperations.h"
#include "records/organizations/OrganizationRelatedData.h"
#include "records/people/User.h"
#include "records/placement/PlacementOperations.h"

namespace Tillora {

/// The operations on organizations. Those that take no id mean the current one.
class OrganizationRequests {
public:
    static Answer<OrganizationMemberResponseData> OrganizationMembers();
    static Answer<OrganizationRelatedResponseData> OrganizationRelatedData(const OrganizationRelatedParams& params);
    /// With `organization`, the request goes for that one whatever is current: with an empty one, for none.
    static Answer<RetrieveOrganizationsResponseData>
    RetrieveOrganizations(const std::optional<QString>& organization = {});
    static Answer<RetrieveOrganizationsResponseData> GetPublicOrganizations();
    static Answer<CreateOrganizationResponseData> CreateOrganization(const CreateOrganizationNoIconPayload& payload);
    static Answer<UpdateOrganizationResponseData> UpdateOrganization(const UpdateOrganizationPayload& payload);
    static Answer<JoinOrganizationResponseData> JoinPublicOrganization(const QString& organizationId);
    static Answer<InviteOrganizationMemberResponseData> InviteUser(const InvitationPayload& payload);
    static Answer<RemoveMemberFromOrganizationResponseData> RemoveUserFromOrganization(const QString& userId);
    static Answer<DeleteOrganizationResponseData> DeleteOrganization(const QString& organizationId);
    static Answer<LeaveOrganizationResponseData> LeaveOrganization();
    static Answer<UpdateImageAnchorResponseData> UpdateImageAnchor(const UpdateImageAnchorParams& params);

    // With an icon, as multipart posts that the gateway's token refresh does not cover. A result has its `Data`;
    // any failure of the exchange gives none. Awaiting one throws when the file cannot be read.
    static Async<std::optional<RawGraphQLResponse<CreateOrganizationResponseData>>>
    CreateOrganization(CreateOrganizationPayload payload, QString filePath);
    static Async<std::optional<RawGraphQLResponse<UpdateOrganizationResponseData>>>
    UpdateOrganization(UpdateOrganizationPayload payload, QString filePath);
};

} // namespace Tillora
