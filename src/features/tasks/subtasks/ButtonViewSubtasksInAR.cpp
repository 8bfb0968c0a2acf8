#include "features/tasks/subtasks/ButtonViewSubtasksInAR.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

void RefuseWithoutSpace(const char* reason)
{
    Log::Warning("[ButtonViewSubtasksInAR] {0}", reason);
    NotifyNegative("No Space Anchors",
                   "There are no available images to scan for the selected greenhouse. Please notify a manager.");
}

} // namespace

void ButtonViewSubtasksInAR::HandleClick()
{
    const TaskDetailsData& task = Data().TaskRelatedData.TaskDetails;
    if (task.Id == 0)
        return Log::Warning("[ButtonViewSubtasksInAR] No current task loaded — cannot open AR.");
    if (task.ProjectID.isEmpty())
        return RefuseWithoutSpace("Task has no ProjectID — cannot resolve space anchors.");
    const auto spaces = Data().GetSpaceAnchorGroups(task.ProjectID);
    if (spaces.empty())
        return RefuseWithoutSpace("No space anchor groups available for inspection.");

    Data().DesiredAnchorGroup = spaces.front();
    Log::Info("[ButtonViewSubtasksInAR] Set space context to: {0}", spaces.front()->Name);
    Data().SourceTaskId = task.Id;
    Log::Info("[ButtonViewSubtasksInAR] Opening AR for task {0} ({1})", task.Id, task.Title);
    EnterInspection();
}

Async<> ButtonViewSubtasksInAR::EnterInspection()
{
    co_await SwitchTo(SceneName::ARScene);
    if (Data().CurrentScene == SceneName::ARScene)
        Bus().AREvents.UserJoinedARForInspection.Raise();
}

} // namespace Tillora
