/*
 * Turns a press or hold on a status tab into a request on the event bus, after asking the user;
 * the dialogs are coroutines, so the calls return before the answer.
 */
#include "features/tasks/dashboard/TaskStatusButtonLogic.h"

#include "core/EventBus.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

Async<> AskToCreate()
{
    const auto name = co_await AskText("Create Status", "Enter Status name:", "Enter status name here");
    if (name && !name->trimmed().isEmpty())
        Bus().TaskEvents.CreateTaskStatusRequest.Raise(*name);
}

// The name is taken by value, since the coroutine outlives the call and the tab's label may change
// meanwhile.
Async<> AskToDelete(QString statusName)
{
    if (co_await Confirm("Delete Task Status", "Do you want to delete this status?"))
        Bus().TaskEvents.DeleteTaskStatusRequest.Raise(statusName);
}

} // namespace

void TaskStatusButtonLogic::Setup(const QString& statusName)
{
    // Under the label AllTasks, StatusName() is empty, which also keeps Hold from offering
    // deletion.
    Set(label, statusName == u"Default" ? AllTasks : statusName);
}

void TaskStatusButtonLogic::SetupAsCreateButton()
{
    Set(label, "Create Status +");
    Set(isCreateStatusButton, true);
    SetSelected(true);
    OnClick.Add(this, &AskToCreate);
}

void TaskStatusButtonLogic::Hold() const
{
    Log::Info("im holding the status button");
    if (!isCreateStatusButton && !StatusName().isEmpty())
        AskToDelete(label);
}

} // namespace Tillora
