#pragma once

#include "records/tasks/TaskData.h"
#include "records/tasks/TasksFilter.h"

// A list of the board holds after an edit what a reload of it would give: its filter decides, as the backend does.
namespace Tillora {

/// Whether the backend lists the task for `filter`, but for its labels, which a listed task does not carry.
bool Passes(const TasksFilter& filter, const TaskData& task);

/// Whether the task has one of the filter's labels, or the filter names none.
bool HasLabelOf(const TasksFilter& filter, const std::vector<LabelData>& labels);

/// Whether `task` comes before `other` in a list ordered as `filter` asks.
bool ComesBefore(const TasksFilter& filter, const TaskData& task, const TaskData& other);

} // namespace Tillora
