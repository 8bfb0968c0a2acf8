/*
 * Carries out taps on the task page buttons. The page components are reached by casting what QML
 * assigned to small interfaces, so this layer needs none of the page types.
 */
#include "toolkit/actions/TaskActions.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "toolkit/actions/TaskActionTargets.h"

namespace Tillora {

void ButtonAddStep::OnStart()
{
    SheetAction::OnStart();
    // An unset reference casts to null as well, so one test covers both a missing component and
    // one of the wrong kind.
    if (!dynamic_cast<IStepEditor*>(stepManager.Get()))
        Refuse("is missing a reference to the StepManagerUI!");
}

void ButtonAddStep::Perform()
{
    dynamic_cast<IStepEditor&>(*stepManager).CreateNewStepCard();
}

void ButtonAddSubtask::Perform()
{
    // A subtask needs a parent, so an id of 0 ends here before the scenes are searched.
    const quint64 taskId = Data().TaskRelatedData.TaskDetails.Id;
    if (taskId == 0)
        return;
    auto* screens = taskScreensUI ? dynamic_cast<ISubtaskCreator*>(taskScreensUI.Get())
                                  : Node::Root()->GetComponentInChildren<ISubtaskCreator>();
    if (!screens)
        return Log::Error("ButtonAddSubtask on '{0}' could not find the task screens!", Name());
    screens->CreateSubtaskButtonClicked(taskId);
}

void ButtonAttachments::Perform()
{
    attachmentsPanel->SetActive(!attachmentsPanel->IsActive());
}

void ButtonComments::Perform()
{
    commentPanel->SetActive(!commentPanel->IsActive());
}

void ButtonDeleteTask::Perform()
{
    Bus().TaskEvents.DeleteTaskRequest.Raise();
}

} // namespace Tillora
