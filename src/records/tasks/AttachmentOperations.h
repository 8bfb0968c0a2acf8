/*
 * Records for listing, creating and deleting a task's attachments. Creating one comes before
 * sending its file, because the address and form fields for the upload arrive in the policy of the
 * answer. Every input names the task in `ParentID`, which starts as 0 and has to be set by the
 * caller.
 */
#pragma once

#include "records/Paging.h"
#include "records/tasks/AttachmentData.h"

namespace Tillora {

// An attachment's parent is its task.

struct TaskAttachmentsPayloadInput {
    quint64 ParentID = 0;
    std::optional<QString> Query;
    std::optional<QStringList> AttachmentIDs;
    // A default filter leaves out attachments in any other status. Reset it or list more statuses
    // to ask for those too.
    std::optional<QStringList> Statuses = QStringList{"ready"};
    std::optional<QStringList> Filetypes;
    std::optional<QString> OwnerID;
    // Together with `Orderby`, this asks for the newest first.
    QString Order = QStringLiteral("desc");
    QString Orderby = QStringLiteral("created_at");
    std::optional<PaginationInput> Pagination;
};
BOOST_DESCRIBE_STRUCT(TaskAttachmentsPayloadInput, (),
                      (ParentID, Query, AttachmentIDs, Statuses, Filetypes, OwnerID, Order, Orderby, Pagination))

struct TaskAttachmentsParams {
    TaskAttachmentsPayloadInput Filter;
};

struct TaskAttachmentsResponseData {
    std::optional<Paginatable<AttachmentData>> Attachments;
};
BOOST_DESCRIBE_STRUCT(TaskAttachmentsResponseData, (), (Attachments))

struct AttachmentWithPolicyPayloadInput {
    QString Name;
    QString ContentType;
    quint64 ParentID = 0;
};
BOOST_DESCRIBE_STRUCT(AttachmentWithPolicyPayloadInput, (), (Name, ContentType, ParentID))

struct AttachmentWithPolicyParams {
    AttachmentWithPolicyPayloadInput Input;
};

struct CreateAttachmentWithPolicyResponseData {
    // The attachment and the policy inside are optional as well, so a file can be posted only
    // after testing both this and its `Policy`.
    std::optional<Tillora::AttachmentWithPolicy> AttachmentWithPolicy;
};
BOOST_DESCRIBE_STRUCT(CreateAttachmentWithPolicyResponseData, (), (AttachmentWithPolicy))

struct DeleteAttachmentFilter {
    // Text, as in AttachmentData::Id, while the task's id is a number.
    QString AttachmentID;
    quint64 ParentID = 0;
};
BOOST_DESCRIBE_STRUCT(DeleteAttachmentFilter, (), (AttachmentID, ParentID))

struct DeleteAttachmentParams {
    DeleteAttachmentFilter Filter;
};

struct DeleteAttachmentResponseData {
    bool IsDeleted = false;
};
BOOST_DESCRIBE_STRUCT(DeleteAttachmentResponseData, (), (IsDeleted))

} // namespace Tillora
