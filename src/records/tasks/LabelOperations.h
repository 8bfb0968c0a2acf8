/*
 * Records for the labels themselves and for their use on tasks. Creating, updating and deleting
 * concern a label alone, while assigning and removing take a pair of task and label ids and answer
 * with the task's resulting labels.
 */
#pragma once

#include "records/Paging.h"
#include "records/tasks/TaskParts.h"

namespace Tillora {

struct TaskLabelsFilterInput {
    std::optional<QString> Query;
    // A number, unlike the text that the comment filter takes under this name.
    std::optional<quint64> AuthorID;
    std::optional<QString> Order;
    std::optional<QString> Orderby;
    std::optional<PaginationInput> Pagination;
};
BOOST_DESCRIBE_STRUCT(TaskLabelsFilterInput, (), (Query, AuthorID, Order, Orderby, Pagination))

struct TaskLabelPayload {
    QString Name;
    // A label can be created without naming a colour.
    std::optional<QString> HexColor;
};
BOOST_DESCRIBE_STRUCT(TaskLabelPayload, (), (Name, HexColor))

struct CreateTaskLabelParams {
    TaskLabelPayload Input;
};

struct CreateTaskLabelResponseData {
    std::optional<LabelData> Label;
};
BOOST_DESCRIBE_STRUCT(CreateTaskLabelResponseData, (), (Label))

struct DeleteTaskLabelFilter {
    quint64 LabelID = 0;
};
BOOST_DESCRIBE_STRUCT(DeleteTaskLabelFilter, (), (LabelID))

struct DeleteTaskLabelParams {
    DeleteTaskLabelFilter Filter;
};

struct DeleteTaskLabelResponseData {
    bool IsDeleted = false;
};
BOOST_DESCRIBE_STRUCT(DeleteTaskLabelResponseData, (), (IsDeleted))

struct TaskLabelFilter {
    quint64 TaskID = 0;
    quint64 LabelID = 0;
};
BOOST_DESCRIBE_STRUCT(TaskLabelFilter, (), (TaskID, LabelID))

struct AssignTaskLabelParams {
    TaskLabelFilter Input;
};

// Holds the same pair as the record for assigning, so only the type and the operation it is used
// with tell the two apart.
struct RemoveTaskLabelParams {
    TaskLabelFilter Input;
};

/// The task's labels after the change.
struct HandleTaskLabelResponseData {
    // Not optional, because an empty list is an ordinary result: removing a task's only label
    // leaves none.
    std::vector<LabelData> Labels;
};
BOOST_DESCRIBE_STRUCT(HandleTaskLabelResponseData, (), (Labels))

// The backend can edit a label; the app has no page for it.

struct UpdateTaskLabelsFilterInput {
    quint64 LabelID = 0;
};
BOOST_DESCRIBE_STRUCT(UpdateTaskLabelsFilterInput, (), (LabelID))

struct TaskLabelsModificationPayload {
    // Both fields are optional, unlike the name on creation, so a change can carry a new colour
    // alone and leave `Name` unset.
    std::optional<QString> Name;
    std::optional<QString> HexColor;
};
BOOST_DESCRIBE_STRUCT(TaskLabelsModificationPayload, (), (Name, HexColor))

struct UpdateTaskLabelsParams {
    UpdateTaskLabelsFilterInput Filter;
    TaskLabelsModificationPayload Input;
};

struct UpdateTaskLabelsResponseData {
    std::optional<LabelData> Label;
};
BOOST_DESCRIBE_STRUCT(UpdateTaskLabelsResponseData, (), (Label))

} // namespace Tillora
