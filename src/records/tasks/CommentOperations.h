/*
 * Records for listing, writing, editing and deleting a task's comments. A new comment needs only
 * its task, while an existing one is addressed by the pair of task and comment ids. Creating and
 * updating both answer with an optional comment, which must be tested before use.
 */
#pragma once

#include "records/Paging.h"
#include "records/tasks/TaskParts.h"

namespace Tillora {

// A comment's parent is its task.

struct TaskCommentPayloadInput {
    quint64 ParentID = 0;
    std::optional<QString> Query;
    // Text here, whereas the label and status filters take a number under the same name.
    std::optional<QString> AuthorID;
    // With `Orderby` as it stands, the newest comments come first.
    QString Order = QStringLiteral("desc");
    QString Orderby = QStringLiteral("created_at");
    std::optional<PaginationInput> Pagination;
};
BOOST_DESCRIBE_STRUCT(TaskCommentPayloadInput, (), (ParentID, Query, AuthorID, Order, Orderby, Pagination))

struct TaskCommentsParams {
    TaskCommentPayloadInput CommentsFilter;
};

struct TaskCommentsResponseData {
    std::optional<Paginatable<CommentData>> Comments;
};
BOOST_DESCRIBE_STRUCT(TaskCommentsResponseData, (), (Comments))

struct CreateCommentPayload {
    quint64 ParentID = 0;
    QString Content;
};
BOOST_DESCRIBE_STRUCT(CreateCommentPayload, (), (ParentID, Content))

struct CreateCommentParams {
    CreateCommentPayload Input;
};

struct CreateCommentResponseData {
    std::optional<CommentData> Comment;
};
BOOST_DESCRIBE_STRUCT(CreateCommentResponseData, (), (Comment))

struct UpdateCommentFilter {
    // Deleting uses this record too, so a field added here for updates becomes part of deletions
    // as well.
    quint64 ParentID = 0;
    quint64 CommentID = 0;
};
BOOST_DESCRIBE_STRUCT(UpdateCommentFilter, (), (ParentID, CommentID))

struct UpdateCommentPayload {
    // Not optional: an update carries a text even if that text is empty.
    QString Content;
};
BOOST_DESCRIBE_STRUCT(UpdateCommentPayload, (), (Content))

struct UpdateCommentParams {
    UpdateCommentFilter Filter;
    UpdateCommentPayload Input;
};

struct UpdateCommentResponseData {
    std::optional<CommentData> Comment;
};
BOOST_DESCRIBE_STRUCT(UpdateCommentResponseData, (), (Comment))

struct DeleteCommentParams {
    UpdateCommentFilter Filter;
};

struct DeleteCommentResponseData {
    // Attachments, labels and statuses call this `IsDeleted`, so their response records cannot
    // stand in for this one.
    bool CommentDeleted = false;
};
BOOST_DESCRIBE_STRUCT(DeleteCommentResponseData, (), (CommentDeleted))

} // namespace Tillora
