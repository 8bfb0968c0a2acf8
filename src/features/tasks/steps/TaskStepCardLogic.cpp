/*
 * Runs one editable step, whose behaviour depends on `isNewStep`. For a new step, edits and ticks
 * only refresh the stored copy, and a submit asks for its creation. For a step with a backend id,
 * the end of an edit or a tick raises an update at once, and `Answer` later settles what was sent.
 * `Setup` takes a card from the first state to the second. The input field must be set before
 * either setup method, as both use it directly.
 */
#include "features/tasks/steps/TaskStepCardLogic.h"

#include "features/tasks/fields/EditedText.h"
#include "toolkit/input/InputFieldBehaviours.h"
#include "toolkit/input/InputFieldValidator.h"

namespace Tillora {

void TaskStepCardLogic::SetInput(Engine::InputField* input)
{
    taskStepContent = input;
    input->OnEndEdit.Add(this, &TaskStepCardLogic::HandleServerRequestOnUpdateStep);
    input->OnSubmit.Add(this, &TaskStepCardLogic::StepCardCreationRequest);
}

void TaskStepCardLogic::Setup(const TaskStepData& step)
{
    stepId = step.Id;
    isNewStep = false;
    storedStepData = step;
    Text()->Show(step.Content);
    storedTick.Set(step.IsCompleted);
    Set(isCompleted, step.IsCompleted);
    SetButtonContainersFalse();
    SetCreating(false);
}

void TaskStepCardLogic::SetupNewStep(bool isNew, const QString& content, bool completed)
{
    isNewStep = isNew;
    taskStepContent->SetText(content);
    Set(isCompleted, completed);
    Set(buttonContainers, true);
    // Copies the text and the tick, so both must be in place by now.
    UpdateStoredNewStepDataAfterCheck();
    taskStepContent->GetComponent<InputFieldSelectionLogic>()->EnableInputField();
}

void TaskStepCardLogic::UpdateStoredNewStepDataAfterCheck()
{
    storedStepData = {.Content = taskStepContent->Text(), .IsCompleted = isCompleted};
}

EditedText* TaskStepCardLogic::Text() const
{
    return taskStepContent->GetComponent<EditedText>();
}

void TaskStepCardLogic::Answer(SaveOutcome outcome, const TaskStepModificationPayloadInput& change)
{
    // An update carries the text or the tick, and its answer touches just the part that was sent.
    if (change.Content)
        Text()->Answer(outcome, *change.Content);
    if (!change.IsCompleted)
        return;
    // No value means that the shown tick can stay as it is.
    if (const auto tick = storedTick.Answer(outcome, *change.IsCompleted, isCompleted))
        Set(isCompleted, *tick);
}

InputFieldValidator* TaskStepCardLogic::Validator() const
{
    return taskStepContent ? taskStepContent->GetComponent<InputFieldValidator>() : nullptr;
}

bool TaskStepCardLogic::HasUnconfirmedText() const
{
    // The buttons show only on a new step that is not yet confirmed. A text of nothing but spaces
    // counts as empty.
    return buttonContainers && !creating && taskStepContent && !taskStepContent->Text().trimmed().isEmpty();
}

void TaskStepCardLogic::OnToggleValueChanged(bool value)
{
    Set(isCompleted, value);
    // There is no id to update yet; the tick is sent along when the step is created.
    if (isNewStep)
        return UpdateStoredNewStepDataAfterCheck();
    OnUpdateServerStepPass.Raise(stepId, {.IsCompleted = value});
}

void TaskStepCardLogic::HandleServerRequestOnUpdateStep()
{
    if (isNewStep)
        return UpdateStoredNewStepDataAfterCheck();
    // An edit can end without a change, and then nothing is sent.
    if (!Text()->IsChanged())
        return;
    Log::Info("HandleServerRequestOnUpdateStep with step Id{0}", stepId);
    Text()->MarkSent();
    OnUpdateServerStepPass.Raise(stepId, {.Content = taskStepContent->Text()});
}

void TaskStepCardLogic::StepCardCreationRequest()
{
    // The `creating` check keeps a repeated submit from creating the step twice.
    if (isNewStep && !creating && Validator()->IsValid())
        OnNewTaskStepForwardInformation.Raise(this, taskStepContent->Text(), isCompleted);
}

void TaskStepCardLogic::DestroyCard()
{
    // The fixed `true` makes the manager drop the card without asking, whereas `StepCardHold`
    // passes the real state, so a stored step is confirmed first.
    OnDeleteSelectedStep.Raise(this, stepId, true);
}

void TaskStepCardLogic::StepCardHold()
{
    Log::Info("im holding the card");
    OnDeleteSelectedStep.Raise(this, stepId, isNewStep);
}

} // namespace Tillora
