/*
 * Sets a task's fields by name and converts priority names. SetField compares the name with each
 * known one, and the Assign overloads then check the value's type.
 */
#include "records/tasks/TaskData.h"

#include <stdexcept>

namespace Tillora {

namespace {

template<class T>
bool Assign(T& member, const TaskFieldValue& value)
{
    // The type must match exactly, with no conversion: `PercentComplete` takes the float 50 but
    // refuses the quint64 50.
    const T* given = std::get_if<T>(&value);
    if (given)
        member = *given;
    return given;
}

template<class T>
bool Assign(std::optional<T>& member, const TaskFieldValue& value)
{
    if (const T* given = std::get_if<T>(&value)) {
        member = *given;
        return true;
    }
    // Only the optional quint64 members, `StartTime` and `DueTime`, can be cleared; a missing
    // `Assignee` or `Location` is refused.
    const bool clearsDate = std::is_same_v<T, quint64> && std::holds_alternative<std::monostate>(value);
    if (clearsDate)
        member.reset();
    return clearsDate;
}

} // namespace

void TaskDetailsData::SetField(const QString& fieldName, const TaskFieldValue& value)
{
    // The name is tested before Assign runs, so other members stay untouched. A matching name with
    // a wrong type also gives false, and the call then throws with the task unchanged.
    const auto set = [&](const char* name, auto& member) { return fieldName == name && Assign(member, value); };
    // "AssigneeID" takes a whole User. `Children` and `Parent` are not listed, so their names
    // throw.
    const bool stored = set("Id", Id) || set("Title", Title) || set("Description", Description)
        || set("StatusName", StatusName) || set("ProjectID", ProjectID) || set("Type", Type)
        || set("Priority", Priority) || set("PercentComplete", PercentComplete) || set("CreatedAt", CreatedAt)
        || set("UpdatedAt", UpdatedAt) || set("Archived", Archived) || set("StartTime", StartTime)
        || set("DueTime", DueTime) || set("Reporter", Reporter) || set("AssigneeID", Assignee)
        || set("Location", Location) || set("Steps", Steps) || set("Labels", Labels)
        || set("SceneObjects", SceneObjects);
    if (!stored)
        throw std::invalid_argument("Invalid field name or value type: " + fieldName.toStdString());
}

TaskPriority TaskDetailsData::StringToTaskPriority(const QString& text)
{
    if (const auto priority = Engine::EnumFromName<TaskPriority>(text))
        return *priority;
    throw std::invalid_argument("Unknown task priority: " + text.toStdString());
}

} // namespace Tillora
