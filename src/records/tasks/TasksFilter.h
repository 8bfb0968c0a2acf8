/*
 * Defines the filter for task lists and the enumerations whose names its string fields carry. A
 * default filter is not an empty one: it asks for active tasks of two types, the latest created
 * first.
 */
#pragma once

#include "records/Paging.h"

namespace Tillora {

enum class TaskListOrderEnum { asc, desc };
BOOST_DESCRIBE_ENUM(TaskListOrderEnum, asc, desc)

enum class TaskListOrderByEnum { title, created_at, updated_at, priority, due_date };
BOOST_DESCRIBE_ENUM(TaskListOrderByEnum, title, created_at, updated_at, priority, due_date)

enum class ArchiveInclusionTypesEnum { active, archived, all };
BOOST_DESCRIBE_ENUM(ArchiveInclusionTypesEnum, active, archived, all)

/// What every task list is asked for with. Enumerations travel as their names (see Engine::EnumName).
struct TasksFilter {
    // For the optional fields, unset and an empty list are different values, so reset a field to
    // take its condition out.
    std::optional<QStringList> StatusNames;
    std::optional<QStringList> Priorities;
    std::optional<std::vector<quint64>> Labels;
    std::optional<bool> IsOverdue;
    std::optional<QString> Query;
    std::optional<QString> ProjectID;
    bool IncludeUnassigned = false;
    std::optional<QString> AssigneeID;
    std::optional<QString> ReporterID;
    std::optional<quint64> ToTime;
    std::optional<quint64> FromTime;
    // Plain text, so the compiler does not check it: it has to match an enumerator of
    // TaskListOrderEnum letter for letter.
    QString Order = QStringLiteral("desc");
    QString Orderby = QStringLiteral("created_at");
    std::optional<QStringList> Types = QStringList{"action", "finding"};
    QString ArchiveInclusion = QStringLiteral("active");
    std::optional<PaginationInput> Pagination;
};
BOOST_DESCRIBE_STRUCT(TasksFilter, (),
                      (StatusNames, Priorities, Labels, IsOverdue, Query, ProjectID, IncludeUnassigned, AssigneeID,
                       ReporterID, ToTime, FromTime, Order, Orderby, Types, ArchiveInclusion, Pagination))

} // namespace Tillora
