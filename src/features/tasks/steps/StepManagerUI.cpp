/*
 * Keeps the step cards of one task and stands between them and the event bus. `MakeCard` connects
 * each card's requests to handlers here, which add the parent task's id and raise them on the bus.
 * The answers come back through the public methods, which find the card by its node or step id,
 * and the counts are then taken afresh from the cards. While the parent task itself is new, a
 * confirmed step stays in its card and no creation request goes out.
 */
#include "features/tasks/steps/StepManagerUI.h"

#include "core/EventBus.h"
#include "engine/widgets/ForceLayout.h"
#include "engine/widgets/ScrollArea.h"
#include "features/tasks/steps/TaskStepCardLogic.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

TaskStepCardLogic* CardOn(const Node* node)
{
    return node ? node->GetComponent<TaskStepCardLogic>() : nullptr;
}

} // namespace

void StepManagerUI::Initialize(quint64 taskId, bool isNewTask, const std::vector<TaskStepData>& initialSteps,
                               InputFieldValidationForm* validationForm)
{
    // Must run before `_validationForm` is replaced, so that the old cards' validators leave the
    // form they were added to.
    Clear();
    _parentTaskId = taskId;
    _isParentTaskNew = isNewTask;
    _validationForm = validationForm;
    for (const auto& step : initialSteps)
        CreateServerStepCard(step);
    CountSteps();
}

void StepManagerUI::Clear()
{
    for (auto* card : _activeStepCards.All<TaskStepCardLogic>()) {
        if (card->taskStepContent)
            card->taskStepContent->Deactivate();
        // A typed step that was never confirmed is lost with its card, so the user is told which
        // text it was.
        if (card->HasUnconfirmedText())
            NotifyInfo("Step Not Saved", Format("\"{0}\" was not confirmed.", card->taskStepContent->Text()));
        DestroyDeletedStepCard(card->GetNode());
    }
}

TaskStepCardLogic* StepManagerUI::MakeCard()
{
    auto* card = _activeStepCards.Add<TaskStepCardLogic>();
    card->OnNewTaskStepForwardInformation.Add(this, &StepManagerUI::CreateStep);
    card->OnUpdateServerStepPass.Add(this, &StepManagerUI::CallUpdateServerTaskStep);
    card->OnDeleteSelectedStep.Add(this, &StepManagerUI::HandleTaskCardDeletion);
    // `DestroyDeletedStepCard` is the counterpart that takes the validator out again.
    if (_validationForm)
        _validationForm->Add(card->Validator());
    return card;
}

void StepManagerUI::CreateServerStepCard(const TaskStepData& step)
{
    MakeCard()->Setup(step);
}

void StepManagerUI::CreateNewStepCard()
{
    emit addingStep();
    auto* card = MakeCard();
    card->SetupNewStep(true, {}, false);
    // It takes the focus before it has its place, which may be far down a long list.
    if (auto* area = Engine::ScrollArea::Around(card->taskStepContent)) {
        Engine::ForceLayout(area);
        area->Reveal(card->taskStepContent);
    }
}

void StepManagerUI::CreateStep(const Ref<TaskStepCardLogic>& card, const QString& content, bool isCompleted)
{
    // The card keeps its text and loses its buttons, but it remains a new step, so `CreatedSteps`
    // leaves it out.
    if (_isParentTaskNew) {
        card->UpdateStoredNewStepDataAfterCheck();
        card->SetButtonContainersFalse();
        return;
    }
    // Set before the event, so that an answer given during the call is not overwritten. It also
    // blocks a second submit.
    card->SetCreating(true);
    Bus().TaskEvents.OnCreateTaskStepRequest.Raise(card->GetNode(), _parentTaskId, content, isCompleted);
}

void StepManagerUI::ChangeNewStepCardWithCreatedStepData(Node* stepCard, const TaskStepData& step)
{
    // `Setup` gives the card its id and ends its time as a new step, so the count below includes
    // it.
    if (auto* card = CardOn(stepCard))
        card->Setup(step);
    CountSteps();
}

void StepManagerUI::HandleStepCreateFailed(Node* stepCard) const
{
    // The text and the buttons stay as they were, so the user can submit the step again.
    if (auto* card = CardOn(stepCard))
        card->SetCreating(false);
}

void StepManagerUI::AnswerUpdate(quint64 stepId, SaveOutcome outcome, const TaskStepModificationPayloadInput& change)
{
    // New cards are passed over, since they have no id from the backend yet.
    auto* card = _activeStepCards.Find<TaskStepCardLogic>(
        [stepId](const TaskStepCardLogic& shown) { return !shown.isNewStep && shown.stepId == stepId; });
    if (!card)
        return;
    card->Answer(outcome, change);
    CountSteps();
}

void StepManagerUI::CallUpdateServerTaskStep(quint64 stepId, const TaskStepModificationPayloadInput& change)
{
    // The card has already changed its tick, so the completed count follows at once, without
    // waiting for the answer.
    CountSteps();
    Bus().TaskEvents.UpdateTaskStep.Raise(_parentTaskId, stepId, change);
}

Async<> StepManagerUI::HandleTaskCardDeletion(Ref<TaskStepCardLogic> card, quint64 stepId, bool isNewStep)
{
    // A new step has no record on the backend, so its card goes without a question or a request.
    if (isNewStep)
        co_return DestroyDeletedStepCard(card->GetNode());
    // The card may have been destroyed while the question was open, hence the second check after
    // the wait.
    if (co_await Confirm("Delete Step", "Do you want to delete this step?") && card)
        Bus().TaskEvents.OnDeleteTaskStepRequest.Raise(card->GetNode(), _parentTaskId, stepId);
}

void StepManagerUI::DestroyDeletedStepCard(Node* stepCard)
{
    // The validator is reached through the card, so it has to leave the form before the node is
    // destroyed.
    if (const auto* card = CardOn(stepCard); card && _validationForm)
        _validationForm->Remove(card->Validator());
    if (stepCard)
        stepCard->Destroy();
    CountSteps();
}

std::vector<TaskStepData> StepManagerUI::CreatedSteps() const
{
    std::vector<TaskStepData> steps;
    for (const auto* card : _activeStepCards.All<TaskStepCardLogic>()) {
        if (!card->isNewStep)
            steps.push_back(
                {.Id = card->stepId, .Content = card->GetTaskStepData().Content, .IsCompleted = card->isCompleted});
    }
    return steps;
}

// Counts from scratch: three stored steps, two of them ticked, and one unconfirmed card give 3 and
// 2.
void StepManagerUI::CountSteps()
{
    const auto steps = CreatedSteps();
    Set(stepCount, static_cast<int>(steps.size()));
    Set(completedCount, static_cast<int>(std::ranges::count_if(steps, &TaskStepData::IsCompleted)));
}

} // namespace Tillora
