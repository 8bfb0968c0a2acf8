#pragma once

#include "engine/widgets/CardModel.h"
#include "features/tasks/worker/SentEdits.h"
#include "records/tasks/TaskData.h"
#include "toolkit/pickers/tasks/TaskPickers.h"
#include "toolkit/sheets/PopupController.h"
#include "toolkit/tracking/StoredValue.h"

namespace Tillora {

class WorkerStepsCardLogic;

/// How far a worker's card is unfolded.
struct CardFold {
    bool expanded = false;
    bool findingsExpanded = true;
};

/// One task of a worker's day. It unfolds to its description, steps and findings, and the way into the inspection.
class WorkerTaskCard : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString taskTitleText MEMBER taskTitleText NOTIFY changed)
    Q_PROPERTY(QString dueDateText MEMBER dueDateText NOTIFY changed)
    Q_PROPERTY(QString taskPriorityImage MEMBER taskPriorityImage NOTIFY changed)
    Q_PROPERTY(QColor priorityColor MEMBER priorityColor NOTIFY changed)
    Q_PROPERTY(QString statusText MEMBER statusText NOTIFY changed)
    Q_PROPERTY(QString descriptionText MEMBER descriptionText NOTIFY changed)
    Q_PROPERTY(bool isExpanded READ IsExpanded NOTIFY changed)
    Q_PROPERTY(bool isFindingsExpanded MEMBER isFindingsExpanded NOTIFY changed)
    Q_PROPERTY(Engine::CardModel* stepCards READ StepCards CONSTANT)
    Q_PROPERTY(Engine::CardModel* findingCards READ FindingCards CONSTANT)

public:
    /// All cards share one status picker.
    void Initialize(PopupController* controller, Panel* statusPanel, StatusListViewManager* statusPicker);
    void SetupTaskData(std::shared_ptr<TaskDetailsData> taskDetails);

    void SetExpandedState(bool expanded) { Set(isExpanded, expanded); }
    CardFold Fold() const { return {isExpanded, isFindingsExpanded}; }
    /// As the worker left the card that a reload replaced.
    void SetFold(CardFold fold)
    {
        Set(isExpanded, fold.expanded);
        Set(isFindingsExpanded, fold.findingsExpanded);
    }
    Q_INVOKABLE void ToggleExpand() { SetExpandedState(!isExpanded); }
    Q_INVOKABLE void ToggleFindingsExpand() { Set(isFindingsExpanded, !isFindingsExpanded); }
    /// Opens the shared status sheet; the panel takes the pick, for this card's task.
    Q_INVOKABLE void OnStatusButtonClicked();
    Q_INVOKABLE void HandleStartInspectionClicked() const;
    /// Fills the status sheet that this card's task opened, with its status chosen.
    void HandleStatusListViewOpened();
    /// Shows an edit of the task, or of one of its steps, that has been sent and is not answered yet.
    void ShowSent(const UpdateTaskPayloadInput& sent);
    void ShowSent(const StepTick& tick);
    /// Takes the answer to an update of the task, or of one of its steps.
    void AnswerUpdate(SaveOutcome outcome, const UpdateTaskPayloadInput& sent);
    void AnswerStepUpdate(quint64 stepId, SaveOutcome outcome, bool completed);
    /// In worker view, the day holds only tasks of an active status.
    static bool BelongsToDay(const QString& statusName);

    bool IsExpanded() const { return isExpanded; }
    quint64 TaskId() const { return taskData ? taskData->Id : 0; }
    Engine::CardModel* StepCards() { return &stepCards; }
    Engine::CardModel* FindingCards() { return &findingCards; }

    /// The status button was tapped, and the sheet opens for this task.
    Event<> OnStatusAsked;

protected:
    void OnWake() override;

private:
    void ShowStatus(const QString& statusName);
    void CreateRows();
    WorkerStepsCardLogic* RowOf(quint64 stepId) const;
    void HandleTaskUpdated(const TaskDetailsData& updated);

    QString taskTitleText;
    QString dueDateText;
    QString taskPriorityImage;
    QColor priorityColor;
    QString statusText;
    QString descriptionText;
    bool isExpanded = false;
    bool isFindingsExpanded = true;
    Engine::CardModel stepCards{this};
    Engine::CardModel findingCards{this};

    Ref<PopupController> popupController;
    Ref<Panel> statusPanelToShow;
    Ref<StatusListViewManager> statusListViewManager;
    /// As the backend keeps it: the status is written once it has been saved.
    std::shared_ptr<TaskDetailsData> taskData;
    QString shownStatus;
    StoredValue<QString> storedStatus;
};

} // namespace Tillora
