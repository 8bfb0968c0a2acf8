/*
 * Takes the loaded task into the AR scene on a click. The space and the task id are stored before
 * the scene switch starts, and without a task or a space the click ends early.
 */
#include "features/tasks/subtasks/ButtonViewSubtasksInAR.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/tasks/subtasks/InspectionSpace.h"
#include "session/SceneHandler.h"

namespace Tillora {

void ButtonViewSubtasksInAR::HandleClick()
{
    const TaskDetailsData& task = Data().TaskRelatedData.TaskDetails;
    if (task.Id == 0)
        return Log::Warning("[ButtonViewSubtasksInAR] No current task loaded — cannot open AR.");
    if (!ChooseInspectionSpace(task, "ButtonViewSubtasksInAR"))
        return;
    Log::Info("[ButtonViewSubtasksInAR] Opening AR for task {0} ({1})", task.Id, task.Title);
    EnterInspection();
}

Async<> ButtonViewSubtasksInAR::EnterInspection()
{
    co_await SwitchTo(SceneName::ARScene);
    // The inspection is announced only if the switch really ended in the AR scene.
    if (Data().CurrentScene == SceneName::ARScene)
        Bus().AREvents.UserJoinedARForInspection.Raise();
}

} // namespace Tillora
