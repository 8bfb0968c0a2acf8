#pragma once

#include "records/tasks/TaskRelatedData.h"

namespace Tillora {

/// What every load of the board's all-task list asks for, from the first to a reload at midnight: the filter page's
/// choices and the status tab `tab` (empty for all statuses, which for a worker are the active ones), most urgent
/// first. Its picked days are bounded in the phone's zone of the moment of asking.
TasksFilter AllTasksFilter(const TaskFilters& filters, const QString& tab);

/// The statuses that a tab lists; none for all.
std::optional<QStringList> StatusesOfTab(const QString& tab);

} // namespace Tillora
