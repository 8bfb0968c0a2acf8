/*
 * Tests a task in memory against a filter and orders two tasks by it. Passes joins small
 * per-criterion tests with a logical and, so a single miss drops the task. Labels are tested apart
 * in HasLabelOf, which takes them as an argument. Statuses are read from Data() and the time from
 * Clock on the spot, so an answer can change although the task has not.
 */
#include "features/tasks/dashboard/TaskListRule.h"

#include "core/DataManager.h"

namespace Tillora {
namespace {

/// An absent or empty list restricts nothing.
template<class T>
bool IsAmong(const std::optional<QList<T>>& wanted, const T& value)
{
    return !wanted || wanted->isEmpty() || wanted->contains(value);
}

// Unlike in IsAmong, a wanted empty string is a real condition: it matches a task whose value is
// empty, such as one without a reporter.
bool Is(const std::optional<QString>& wanted, const QString& value)
{
    return !wanted || *wanted == value;
}

/// A task with one of its times stands for a moment; one without either lies in no span.
bool Overlaps(const TaskData& task, const TasksFilter& filter)
{
    // Must come first: without a time filter, even a task that has no times is listed.
    if (!filter.FromTime && !filter.ToTime)
        return true;
    if (!task.StartTime && !task.DueTime)
        return false;
    const quint64 start = task.StartTime.value_or(*task.DueTime);
    const quint64 due = task.DueTime.value_or(*task.StartTime);
    // Both ends are inclusive, and a missing bound opens that side. A task from 50 to 100 passes a
    // filter with FromTime 100 and no ToTime, as 100 >= 100.
    return start <= filter.ToTime.value_or(std::numeric_limits<quint64>::max()) && due >= filter.FromTime.value_or(0);
}

// Goes by the category of the status, looked up by name. A status missing from the organization's
// list counts as unfinished.
bool IsFinished(const TaskData& task)
{
    const auto& statuses = Data().OrganizationRelatedData.Statuses.Items;
    const auto status = std::ranges::find(statuses, task.StatusName, &TaskStatusData::Name);
    return status != statuses.end() && (status->Category == u"done" || status->Category == u"closed");
}

bool IsOverdue(const TaskData& task)
{
    const auto now = static_cast<quint64>(Clock::Now().toSecsSinceEpoch());
    // A task due in this very second is not overdue yet.
    return task.DueTime && *task.DueTime < now && !IsFinished(task);
}

bool Mentions(const std::optional<QString>& query, const TaskData& task)
{
    return !query || query->isEmpty() || task.Title.contains(*query, Qt::CaseInsensitive)
        || task.Description.contains(*query, Qt::CaseInsensitive);
}

bool IsArchivedAsWanted(const QString& inclusion, bool archived)
{
    if (inclusion == u"all")
        return true;
    // Any value but "all" and "archived" lists the unarchived tasks.
    return archived == (inclusion == u"archived");
}

bool IsAssignedAsWanted(const TasksFilter& filter, const TaskData& task)
{
    const QString assignee = task.Assignee ? task.Assignee->Id : QString();
    // IncludeUnassigned widens the choice: with AssigneeID "7" it admits the tasks of "7" and
    // those of nobody.
    return Is(filter.AssigneeID, assignee) || (filter.IncludeUnassigned && assignee.isEmpty());
}

/// The type's name as the backend knows it.
QString TypeName(TaskType type)
{
    // The enumerator has an underscore because template is a C++ keyword, so its own name would
    // not match the filter's.
    return type == TaskType::template_ ? QStringLiteral("template") : Engine::EnumName(type);
}

/// Greater for the more urgent, as the backend ranks them.
int Urgency(TaskPriority priority)
{
    // Relies on the order of the enumerators: lowest gives 0, and smaller values give more.
    return static_cast<int>(TaskPriority::lowest) - static_cast<int>(priority);
}

} // namespace

bool Passes(const TasksFilter& filter, const TaskData& task)
{
    return IsArchivedAsWanted(filter.ArchiveInclusion, task.Archived) && Is(filter.ProjectID, task.ProjectID)
        && Is(filter.ReporterID, task.Reporter ? task.Reporter->Id : QString())
        && (!filter.IsOverdue || *filter.IsOverdue == IsOverdue(task)) && IsAssignedAsWanted(filter, task)
        && IsAmong(filter.Types, TypeName(task.Type)) && IsAmong(filter.StatusNames, task.StatusName)
        && IsAmong(filter.Priorities, Engine::EnumName(task.Priority)) && Mentions(filter.Query, task)
        && Overlaps(task, filter);
}

bool HasLabelOf(const TasksFilter& filter, const std::vector<LabelData>& labels)
{
    if (!filter.Labels || filter.Labels->empty())
        return true;
    const auto& wanted = *filter.Labels;
    return std::ranges::any_of(
        labels, [&](const LabelData& label) { return std::ranges::find(wanted, label.Id) != wanted.end(); });
}

bool ComesBefore(const TasksFilter& filter, const TaskData& task, const TaskData& other)
{
    const bool descending = filter.Order == u"desc";
    // Descending swaps the operands instead of negating the result, so equal keys give false in
    // both directions, as a strict ordering for sorting needs.
    const auto before = [descending](const auto& a, const auto& b) { return descending ? b < a : a < b; };
    const QString& key = filter.Orderby;
    if (key == u"priority")
        return before(Urgency(task.Priority), Urgency(other.Priority));
    if (key == u"title")
        return before(task.Title.toLower(), other.Title.toLower());
    if (key == u"updated_at")
        return before(task.UpdatedAt, other.UpdatedAt);
    if (key == u"due_date") // tasks without one come last either way
        return task.DueTime && (!other.DueTime || before(*task.DueTime, *other.DueTime));
    // An unknown or empty key falls back to the time of creation.
    return before(task.CreatedAt, other.CreatedAt);
}

} // namespace Tillora
