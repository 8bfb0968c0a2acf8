#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/tasks/TaskData.h"
#include "toolkit/tracking/StoredValue.h"

#include <QColor>

namespace Tillora {

/// A step on a worker's card, to be ticked off.
class WorkerStepsCardLogic : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString stepsText MEMBER stepsText NOTIFY changed)
    Q_PROPERTY(bool isCompleted MEMBER isCompleted NOTIFY changed)

public:
    /// The record is part of the card's task.
    void Setup(std::shared_ptr<TaskStepData> stepData, quint64 taskId);
    Q_INVOKABLE void OnToggleChanged(bool newValue);
    /// Shows a tick that was sent, on a row built again before its answer.
    void ShowSent(bool completed) { Set(isCompleted, completed); }
    /// Takes the answer to an update that sent this tick.
    void Answer(SaveOutcome outcome, bool completed);
    quint64 StepId() const { return storedStepData ? storedStepData->Id : 0; }

    QString stepsText;
    bool isCompleted = false;

private:
    /// Written once the backend has the tick.
    std::shared_ptr<TaskStepData> storedStepData;
    StoredValue<bool> storedTick;
    quint64 parentTaskId = 0;
};

/// An inspection finding on a worker's card.
class WorkerFindingCardLogic : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString findingTitleText MEMBER findingTitleText NOTIFY changed)
    Q_PROPERTY(QString priorityImage MEMBER priorityImage NOTIFY changed)
    Q_PROPERTY(QColor priorityColor MEMBER priorityColor NOTIFY changed)

public:
    void Setup(const TaskData& findingData);

    QString findingTitleText;
    QString priorityImage;
    QColor priorityColor;
};

} // namespace Tillora
