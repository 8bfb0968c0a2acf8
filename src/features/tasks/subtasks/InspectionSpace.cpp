/*
 * Picks the space for an AR inspection and writes it, with the task's id, to the shared data. Both
 * checks come before the first write, so a refusal leaves an earlier choice untouched.
 */
#include "features/tasks/subtasks/InspectionSpace.h"

#include "core/DataManager.h"
#include "toolkit/Feedback.h"

namespace Tillora {

bool ChooseInspectionSpace(const TaskData& task, const char* caller)
{
    // The log gets the exact reason, while the user sees the same message in both cases.
    const auto refuse = [caller](const char* reason) {
        Log::Warning("[{0}] {1}", caller, reason);
        NotifyNegative("No Space Anchors",
                       "There are no available images to scan for the selected greenhouse. Please notify a manager.");
        return false;
    };
    if (task.ProjectID.isEmpty())
        return refuse("Task has no ProjectID — cannot resolve space anchors.");
    const auto spaces = Data().GetSpaceAnchorGroups(task.ProjectID);
    if (spaces.empty())
        return refuse("No space anchor groups available for inspection.");

    Data().DesiredAnchorGroup = spaces.front();
    Log::Info("[{0}] Set space context to: {1}", caller, spaces.front()->Name);
    Data().SourceTaskId = task.Id;
    return true;
}

} // namespace Tillora
