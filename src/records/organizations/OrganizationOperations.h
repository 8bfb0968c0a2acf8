/*
 * Declares what is sent and received when organizations are listed, created, changed, joined, left
 * or deleted, and when members are invited or removed. Creation has one payload with a place for
 * an icon file and one without. Answers that carry organizations hold them by shared pointer; the
 * others hold a single flag that starts as false, so an answer that never sets it counts as not
 * done.
 */
#pragma once

#include "engine/json/Value.h"
#include "records/organizations/OrganizationData.h"
#include "records/placement/PlacementOperations.h"
#include "records/tasks/LabelOperations.h"
#include "records/tasks/StatusOperations.h"
#include "records/tasks/TasksFilter.h"

namespace Tillora {

// Bundles the filters for the statuses, labels, tasks, providers and anchors of an organization.
// Unlike the payloads below it has no description, so code that walks descriptions has to take the
// filters one at a time.
struct OrganizationRelatedParams {
    TaskStatusesFilterInput StatusesFilter;
    TaskLabelsFilterInput LabelsFilter;
    // The qualified name still means the type, although the member is called the same.
    Tillora::TasksFilter TasksFilter;
    LocalizationProvidersFilter ProvidersFilter;
    Tillora::AnchorsFilter AnchorsFilter;
};

struct RetrieveOrganizationsResponseData {
    std::vector<std::shared_ptr<OrganizationData>> Organizations;
};
BOOST_DESCRIBE_STRUCT(RetrieveOrganizationsResponseData, (), (Organizations))

struct InvitationPayload {
    QString Email;
    std::optional<QString> FirstName;
    std::optional<QString> LastName;
};
BOOST_DESCRIBE_STRUCT(InvitationPayload, (), (Email, FirstName, LastName))

struct InviteOrganizationMemberResponseData {
    bool IsSuccess = false;
};
BOOST_DESCRIBE_STRUCT(InviteOrganizationMemberResponseData, (), (IsSuccess))

/// `icon` stays null: it is the place that the uploaded file takes.
struct CreateOrganizationPayload {
    QString name;
    QString description;
    QString domains;
    Engine::Json::Value icon;
    bool isPublic = false;
};
BOOST_DESCRIBE_STRUCT(CreateOrganizationPayload, (), (name, description, domains, icon, isPublic))

struct CreateOrganizationNoIconPayload {
    // The members match CreateOrganizationPayload except for icon, which is absent here instead of
    // present as null.
    QString name;
    QString description;
    QString domains;
    bool isPublic = false;
};
BOOST_DESCRIBE_STRUCT(CreateOrganizationNoIconPayload, (), (name, description, domains, isPublic))

/// What a save of the organization's form changed. The backend keeps each member that is left null; with an icon, the
/// uploaded file takes the place of `icon`.
struct UpdateOrganizationPayload {
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> domains;
    Engine::Json::Value icon;
    // Has three states: unset leaves the visibility as it is, false makes the organization private
    // and true makes it public. A plain bool could not tell "unchanged" from false.
    std::optional<bool> isPublic;
};
BOOST_DESCRIBE_STRUCT(UpdateOrganizationPayload, (), (name, description, domains, icon, isPublic))

struct CreateOrganizationResponseData {
    // Null unless an answer supplies the new organization.
    std::shared_ptr<OrganizationData> CreatedOrganization;
};
BOOST_DESCRIBE_STRUCT(CreateOrganizationResponseData, (), (CreatedOrganization))

struct UpdateOrganizationResponseData {
    bool OrganizationUpdated = false;
};
BOOST_DESCRIBE_STRUCT(UpdateOrganizationResponseData, (), (OrganizationUpdated))

struct JoinOrganizationResponseData {
    bool JoinedOrganization = false;
};
BOOST_DESCRIBE_STRUCT(JoinOrganizationResponseData, (), (JoinedOrganization))

struct LeaveOrganizationResponseData {
    bool LeftOrganization = false;
};
BOOST_DESCRIBE_STRUCT(LeaveOrganizationResponseData, (), (LeftOrganization))

struct RemoveMemberFromOrganizationResponseData {
    bool MemberRemoved = false;
};
BOOST_DESCRIBE_STRUCT(RemoveMemberFromOrganizationResponseData, (), (MemberRemoved))

struct DeleteOrganizationResponseData {
    bool OrganizationDeleted = false;
};
BOOST_DESCRIBE_STRUCT(DeleteOrganizationResponseData, (), (OrganizationDeleted))

} // namespace Tillora
