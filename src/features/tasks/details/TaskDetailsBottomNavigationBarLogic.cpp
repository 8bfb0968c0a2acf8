/*
 * Offers the shortcut for adding a task unless worker view mode is on when enabled.
 */
#include "features/tasks/details/TaskDetailsBottomNavigationBarLogic.h"

#include "core/DataManager.h"

namespace Tillora {

void TaskDetailsBottomNavigationBarLogic::OnEnable()
{
    Set(addTaskButton, !Data().IsWorkerViewMode);
}

} // namespace Tillora
