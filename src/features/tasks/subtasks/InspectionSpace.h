#pragma once

#include "records/tasks/TaskData.h"

namespace Tillora {

/// Stores what the AR scene needs to inspect for this task: the first space of its facility, and the task's id.
/// Without such a space it tells the user, and gives false. `caller` stands in the log.
bool ChooseInspectionSpace(const TaskData& task, const char* caller);

} // namespace Tillora
