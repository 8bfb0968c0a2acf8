/*
 * Pairs the parameters of each task operation with the shape of its answer, for tasks, their steps
 * and their positions. The inputs and answers are registered with Boost.Describe, which makes
 * their members reachable by name; the Params structs around them are not. A member added to a
 * registered struct must join its list too, or code that walks the description passes over it.
 * Answers that carry a record hold it as an optional, the others hold a bool that starts out
 * false.
 */
#pragma once

#include "records/tasks/TaskData.h"

namespace Tillora {

struct TaskIDFilter {
    std::optional<quint64> TaskID;
};
BOOST_DESCRIBE_STRUCT(TaskIDFilter, (), (TaskID))

struct TaskDetailsPageParams {
    TaskIDFilter TaskFilter;
};

struct TaskDetailsPageResponseData {
    std::optional<TaskDetailsData> TaskDetails;
};
BOOST_DESCRIBE_STRUCT(TaskDetailsPageResponseData, (), (TaskDetails))

struct LabelEmbeddedPayloadInput {
    QString Name;
    std::optional<QString> HexColor;
};
BOOST_DESCRIBE_STRUCT(LabelEmbeddedPayloadInput, (), (Name, HexColor))

struct TaskPayloadInput {
    QString Title;
    // Unset is a state of its own here, distinct from 0, whereas the plain ids further down start
    // at 0.
    std::optional<quint64> ParentID;
    std::optional<QString> Type;
    std::optional<QString> Description;
    std::optional<QString> ProjectID;
    std::optional<QString> AssigneeID;
    std::optional<QString> StatusName;
    std::optional<QString> Priority;
    std::optional<quint64> StartTime;
    std::optional<quint64> DueTime;
    // Steps and labels have no unset state: an empty vector is the only way to give none.
    std::vector<TaskStepEmbeddedPayloadInput> Steps;
    std::vector<LabelEmbeddedPayloadInput> Labels;
};
BOOST_DESCRIBE_STRUCT(TaskPayloadInput, (),
                      (Title, ParentID, Type, Description, ProjectID, AssigneeID, StatusName, Priority, StartTime,
                       DueTime, Steps, Labels))

struct CreateTaskParams {
    TaskPayloadInput Input;
};

struct CreateTaskResponseData {
    std::optional<TaskDetailsData> CreateTask;
};
BOOST_DESCRIBE_STRUCT(CreateTaskResponseData, (), (CreateTask))

struct UpdateTaskParams {
    TaskIDFilter Filter;
    UpdateTaskPayloadInput Input;
};

/// Only the task's `Id` comes back.
struct UpdateTaskResponseData {
    std::optional<TaskDetailsData> UpdateTask;
};
BOOST_DESCRIBE_STRUCT(UpdateTaskResponseData, (), (UpdateTask))

struct DeleteTaskParams {
    TaskIDFilter Filter;
    bool SoftDelete = false;
};

struct DeleteTaskResponseData {
    bool DeleteTask = false;
};
BOOST_DESCRIBE_STRUCT(DeleteTaskResponseData, (), (DeleteTask))

// Steps

struct CreateTaskStepParams {
    quint64 TaskID = 0;
    QString Content;
    bool IsCompleted = false;
};

struct CreateTaskStepResponseData {
    // Creating and updating a step both answer under this name, not under the operation's name as
    // CreateTask and UpdateTask do.
    std::optional<TaskStepData> Step;
};
BOOST_DESCRIBE_STRUCT(CreateTaskStepResponseData, (), (Step))

struct TaskStepFilterInput {
    // Fill in both ids: each starts at 0, which TaskStepData::HasFullData takes for a step that
    // did not come from the backend.
    quint64 TaskID = 0;
    quint64 StepID = 0;
};
BOOST_DESCRIBE_STRUCT(TaskStepFilterInput, (), (TaskID, StepID))

struct UpdateTaskStepParams {
    TaskStepFilterInput Filter;
    TaskStepModificationPayloadInput Input;
};

struct UpdateTaskStepResponseData {
    std::optional<TaskStepData> Step;
};
BOOST_DESCRIBE_STRUCT(UpdateTaskStepResponseData, (), (Step))

struct DeleteTaskStepParams {
    quint64 TaskID = 0;
    quint64 StepID = 0;
};

struct DeleteTaskStepResponseData {
    bool DeleteTaskStep = false;
};
BOOST_DESCRIBE_STRUCT(DeleteTaskStepResponseData, (), (DeleteTaskStep))

// Positions

struct SetTaskPositionParams {
    quint64 TaskID = 0;
    // A position is first set by its localization provider; updating or unsetting it goes by the
    // scene object instead.
    QString LocalizationProviderID;
    TransformMatrixPayloadInput Position;
};

struct SetTaskPositionResponseData {
    bool SetTaskPosition = false;
};
BOOST_DESCRIBE_STRUCT(SetTaskPositionResponseData, (), (SetTaskPosition))

struct UpdateTaskPositionParams {
    quint64 TaskID = 0;
    QString SceneObjectID;
    TransformMatrixPayloadInput Position;
};

struct UpdateTaskPositionResponseData {
    bool UpdateTaskPosition = false;
};
BOOST_DESCRIBE_STRUCT(UpdateTaskPositionResponseData, (), (UpdateTaskPosition))

struct UnsetTaskPositionParams {
    quint64 TaskID = 0;
    QString SceneObjectID;
};

struct UnsetTaskPositionResponseData {
    bool UnsetTaskPosition = false;
};
BOOST_DESCRIBE_STRUCT(UnsetTaskPositionResponseData, (), (UnsetTaskPosition))

} // namespace Tillora
