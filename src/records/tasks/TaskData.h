#pragma once

#include "records/placement/Location.h"
#include "records/scene/SceneObjectData.h"
#include "records/tasks/TaskParts.h"
#include "records/tasks/TaskPriority.h"

#include <variant>

namespace Tillora {

enum class TaskType { action, finding, template_ };
BOOST_DESCRIBE_ENUM(TaskType, action, finding, template_)

/// A task as listed. Times are Unix seconds.
struct TaskData {
    quint64 Id = 0;
    std::optional<User> Reporter;
    std::optional<User> Assignee;
    TaskType Type = TaskType::action;
    QString Title;
    QString Description;
    QString StatusName;
    TaskPriority Priority = TaskPriority::critical;
    float PercentComplete = 0;
    std::optional<quint64> StartTime;
    std::optional<quint64> DueTime;
    quint64 CreatedAt = 0;
    quint64 UpdatedAt = 0;
    bool Archived = false;
    std::optional<Tillora::Location> Location;
    QString ProjectID;
    SceneObjectList SceneObjects;
};
BOOST_DESCRIBE_STRUCT(TaskData, (),
                      (Id, Reporter, Assignee, Type, Title, Description, StatusName, Priority, PercentComplete,
                       StartTime, DueTime, CreatedAt, UpdatedAt, Archived, Location, ProjectID, SceneObjects))

/// The value of one field of a task, or nothing.
using TaskFieldValue = std::variant<std::monostate, quint64, QString, TaskType, TaskPriority, float, bool, User,
                                    Location, std::vector<TaskStepData>, std::vector<LabelData>, SceneObjectList>;

/// A task with everything that the details page shows.
struct TaskDetailsData : TaskData {
    std::vector<TaskStepData> Steps;
    std::vector<LabelData> Labels;
    std::vector<TaskData> Children;
    std::optional<TaskData> Parent;

    TaskData ToTaskData() const { return *this; }

    /// @throws std::invalid_argument for an unknown name, or a value of another type. Only a date takes nothing.
    void SetField(const QString& fieldName, const TaskFieldValue& value);

    /// @throws std::invalid_argument unless the text is exactly a priority's name
    static TaskPriority StringToTaskPriority(const QString& text);
};
BOOST_DESCRIBE_STRUCT(TaskDetailsData, (TaskData), (Steps, Labels, Children, Parent))

/// The backend changes only the fields that `UpdateMask` names, spelled as here; a named field left empty is cleared.
struct UpdateTaskPayloadInput {
    std::optional<QString> Title;
    std::optional<QString> Type;
    std::optional<QString> Description;
    std::optional<QString> ProjectID;
    std::optional<QString> AssigneeID;
    std::optional<QString> StatusName;
    std::optional<QString> Priority;
    std::optional<quint64> StartTime;
    std::optional<quint64> DueTime;
    QStringList UpdateMask;
};
BOOST_DESCRIBE_STRUCT(UpdateTaskPayloadInput, (),
                      (Title, Type, Description, ProjectID, AssigneeID, StatusName, Priority, StartTime, DueTime,
                       UpdateMask))

} // namespace Tillora
