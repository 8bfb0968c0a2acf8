/*
 * Records for listing, creating and deleting the statuses that a task can have. Lists and created
 * statuses come back as optionals, which must be tested before use, while a deletion answers with
 * a plain flag.
 */
#pragma once

#include "records/Paging.h"
#include "records/tasks/TaskParts.h"

namespace Tillora {

struct TaskStatusesFilterInput {
    std::optional<QString> Query;
    std::optional<quint64> AuthorID;
    std::optional<QString> Order;
    std::optional<QString> Orderby;
    std::optional<PaginationInput> Pagination;
};
BOOST_DESCRIBE_STRUCT(TaskStatusesFilterInput, (), (Query, AuthorID, Order, Orderby, Pagination))

struct RetrieveStatusesParams {
    TaskStatusesFilterInput Filter;
};

struct RetrieveStatusesResponseData {
    std::optional<Paginatable<TaskStatusData>> TaskStatuses;
};
BOOST_DESCRIBE_STRUCT(RetrieveStatusesResponseData, (), (TaskStatuses))

struct TaskStatusPayload {
    QString Name;
    std::optional<QString> HexColor;
    std::optional<QString> Category;
    // Optional, so a sequence of 0 can be told from none given.
    std::optional<int> Sequence;
};
BOOST_DESCRIBE_STRUCT(TaskStatusPayload, (), (Name, HexColor, Category, Sequence))

struct CreateStatusesParams {
    TaskStatusPayload Input;
};

struct CreateStatusResponseData {
    std::optional<TaskStatusData> TaskStatus;
};
BOOST_DESCRIBE_STRUCT(CreateStatusResponseData, (), (TaskStatus))

struct TaskStatusFilter {
    // A status is addressed by its name, not by an id as a label is; TaskData::StatusName refers
    // to it by name too.
    QString Name;
};
BOOST_DESCRIBE_STRUCT(TaskStatusFilter, (), (Name))

struct DeleteStatusParams {
    TaskStatusFilter Filter;
};

struct DeleteStatusResponseData {
    bool IsDeleted = false;
};
BOOST_DESCRIBE_STRUCT(DeleteStatusResponseData, (), (IsDeleted))

} // namespace Tillora
