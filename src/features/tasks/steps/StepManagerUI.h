#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/CardModel.h"
#include "records/tasks/TaskParts.h"
#include "toolkit/actions/TaskActionTargets.h"
#include "toolkit/input/InputFieldValidationForm.h"
#include "toolkit/tracking/StoredValue.h"

namespace Tillora {

class TaskStepCardLogic;

/// The checklist of the open task. The validator of each step's text counts in the page's form.
class StepManagerUI : public Engine::Component, public IStepEditor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::CardModel* cards READ Cards CONSTANT)
    // Of the steps that exist on the backend.
    Q_PROPERTY(int stepCount MEMBER stepCount NOTIFY changed)
    Q_PROPERTY(int completedCount MEMBER completedCount NOTIFY changed)

public:
    void Initialize(quint64 taskId, bool isNewTask, const std::vector<TaskStepData>& initialSteps,
                    InputFieldValidationForm* validationForm);
    void Clear();
    Q_INVOKABLE void CreateNewStepCard() override;

    // The answers to a card's requests. The card may be gone by then.
    void ChangeNewStepCardWithCreatedStepData(Node* stepCard, const TaskStepData& step);
    void HandleStepCreateFailed(Node* stepCard) const;
    void DestroyDeletedStepCard(Node* stepCard);
    void AnswerUpdate(quint64 stepId, SaveOutcome outcome, const TaskStepModificationPayloadInput& change);

    /// The steps that exist on the backend, those created since `Initialize` included.
    std::vector<TaskStepData> CreatedSteps() const;
    Engine::CardModel* Cards() { return &_activeStepCards; }

signals:
    /// The checklist must be in sight before the new card can take the focus.
    void addingStep();

protected:
    void OnDisable() override { Clear(); }

private:
    TaskStepCardLogic* MakeCard();
    void CreateServerStepCard(const TaskStepData& step);
    void CreateStep(const Ref<TaskStepCardLogic>& card, const QString& content, bool isCompleted);
    void CallUpdateServerTaskStep(quint64 stepId, const TaskStepModificationPayloadInput& change);
    Async<> HandleTaskCardDeletion(Ref<TaskStepCardLogic> card, quint64 stepId, bool isNewStep);
    void CountSteps();

    Engine::CardModel _activeStepCards{this};
    Ref<InputFieldValidationForm> _validationForm;
    quint64 _parentTaskId = 0;
    bool _isParentTaskNew = false;
    int stepCount = 0;
    int completedCount = 0;
};

} // namespace Tillora
