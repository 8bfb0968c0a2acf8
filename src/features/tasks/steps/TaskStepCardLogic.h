#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/InputField.h"
#include "records/tasks/TaskParts.h"
#include "toolkit/tracking/StoredValue.h"

namespace Tillora {

class EditedText;
class InputFieldValidator;

/// One step of the checklist: its text and its tick. A new step has buttons to confirm and discard it.
class TaskStepCardLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* taskStepContent MEMBER taskStepContent WRITE SetInput)
    Q_PROPERTY(bool isCompleted MEMBER isCompleted NOTIFY changed)
    /// Whether the confirm and discard buttons are shown.
    Q_PROPERTY(bool buttonContainers MEMBER buttonContainers NOTIFY changed)
    /// The request that creates the step is unanswered; the card takes no input meanwhile.
    Q_PROPERTY(bool creating MEMBER creating NOTIFY changed)

public:
    void Setup(const TaskStepData& step);
    void SetupNewStep(bool isNew, const QString& content, bool completed);
    void SetCreating(bool value) { Set(creating, value); }
    void UpdateStoredNewStepDataAfterCheck();
    void SetButtonContainersFalse() { Set(buttonContainers, false); }
    const TaskStepData& GetTaskStepData() const { return storedStepData; }
    InputFieldValidator* Validator() const;
    /// Takes the answer to an update that sent this change.
    void Answer(SaveOutcome outcome, const TaskStepModificationPayloadInput& change);
    /// A new step has a text, and has not been confirmed.
    bool HasUnconfirmedText() const;

    Q_INVOKABLE void OnToggleValueChanged(bool value);
    Q_INVOKABLE void StepCardCreationRequest();
    Q_INVOKABLE void DestroyCard();
    Q_INVOKABLE void StepCardHold();

    Ref<Engine::InputField> taskStepContent;
    quint64 stepId = 0;
    bool isCompleted = false;
    bool isNewStep = false;

    Event<Ref<TaskStepCardLogic>, QString /*content*/, bool /*isCompleted*/> OnNewTaskStepForwardInformation;
    Event<Ref<TaskStepCardLogic>, quint64 /*stepId*/, bool /*isNewStep*/> OnDeleteSelectedStep;
    /// With what the user changed: the text or the tick.
    Event<quint64 /*stepId*/, TaskStepModificationPayloadInput> OnUpdateServerStepPass;

private:
    void SetInput(Engine::InputField* input);
    void HandleServerRequestOnUpdateStep();
    EditedText* Text() const;

    TaskStepData storedStepData;
    StoredValue<bool> storedTick;
    bool buttonContainers = false;
    bool creating = false;
};

} // namespace Tillora
