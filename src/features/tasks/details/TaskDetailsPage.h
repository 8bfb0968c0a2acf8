#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/CardModel.h"
#include "features/tasks/comments/CommentPanel.h"
#include "features/tasks/details/TaskDetailsBottomNavigationBarLogic.h"
#include "features/tasks/fields/EditedText.h"
#include "features/tasks/fields/TaskDatesEditor.h"
#include "features/tasks/fields/TaskFieldEditors.h"
#include "features/tasks/labels/LabelManagerUI.h"
#include "features/tasks/steps/StepManagerUI.h"
#include "features/tasks/tabs/TaskTabManager.h"
#include "records/tasks/TaskData.h"
#include "toolkit/input/InputFieldValidationForm.h"
#include "toolkit/tracking/InputChangeTrackerForm.h"

#include <QSet>

namespace Tillora {

struct GenerateTaskFieldsResponse;

/// The page on which one task is viewed, created and edited. Every field is saved the moment it changes; a new task
/// has only its title, and is created when that is committed. The page raises events, and never calls the backend.
class TaskDetailsPage : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::EditedText* title MEMBER title)
    Q_PROPERTY(Tillora::EditedText* description MEMBER description)
    Q_PROPERTY(Tillora::TaskDatesEditor* dates MEMBER dates)
    Q_PROPERTY(Tillora::StepManagerUI* stepManager MEMBER stepManager)
    Q_PROPERTY(Tillora::StatusManagerUI* statusManager MEMBER statusManager)
    Q_PROPERTY(Tillora::AssigneeManagerUI* assigneeManager MEMBER assigneeManager)
    Q_PROPERTY(Tillora::FacilityManagerUI* facilityManager MEMBER facilityManager)
    Q_PROPERTY(Tillora::PriorityManagerUI* priorityManager MEMBER priorityManager)
    Q_PROPERTY(Tillora::LabelManagerUI* labelManager MEMBER labelManager)
    Q_PROPERTY(Tillora::TaskTabManager* tabManager MEMBER tabManager)
    Q_PROPERTY(Tillora::CommentPanel* commentPanel MEMBER commentPanel)
    Q_PROPERTY(Tillora::TaskDetailsBottomNavigationBarLogic* bottomBar MEMBER bottomBar)
    Q_PROPERTY(Tillora::PropertyAnimator* alphaAnimator MEMBER alphaAnimator)
    Q_PROPERTY(Tillora::PropertyAnimator* heightAnimator MEMBER heightAnimator)
    Q_PROPERTY(QString taskIdText MEMBER taskIdText NOTIFY changed)
    /// Hides everything but the title.
    Q_PROPERTY(bool isNewTask MEMBER IsNewTask NOTIFY changed)
    /// The request that creates the new task is unanswered.
    Q_PROPERTY(bool creating MEMBER creating NOTIFY changed)
    Q_PROPERTY(bool aiButton MEMBER aiButton NOTIFY changed)
    /// One card for a subtask's parent; otherwise none.
    Q_PROPERTY(Engine::CardModel* parentCards READ ParentCards CONSTANT)

public:
    void Open();
    Q_INVOKABLE void Close();
    TaskTabManager* Tabs() const { return tabManager.Get(); }
    /// Closes at once and saves nothing more: the task is no longer of the current organization.
    void Dismiss();
    /// Shows the task, and makes it the store's open task.
    void InitTaskDetailsPage(TaskDetailsData task);
    void CreateTaskInitialization(std::optional<quint64> parentTaskId, const QString& idText);
    void Clear();

    void ChangeNewStepCardWithCreatedStepData(Ref<Node> stepCard, const TaskStepData& step) const;
    void DestroyDeletedStepCard(Ref<Node> stepCard) const;
    void AnswerStepUpdate(quint64 stepId, SaveOutcome outcome, const TaskStepModificationPayloadInput& change) const;

    /// An update of the task on the page has failed, so its record still holds what is stored: the fields that still
    /// show the values sent show the stored ones again, but for a text that may not have reached the backend.
    void ShowStored(const UpdateTaskPayloadInput& refused, SaveOutcome outcome);
    void ShowStoredLabel(quint64 labelId) const;
    void ShowStoredComment(quint64 commentId, SaveOutcome outcome, const QString& sent) const;

    // A request has failed: what the user wrote can be sent again.
    void HandleCreateFailed() { Set(creating, false); }
    void HandleStepCreateFailed(Ref<Node> stepCard) const;
    void HandleCommentFailed(quint64 taskId, const QString& content) const;

    void ToggleAIButton(bool show) { Set(aiButton, show); }
    Q_INVOKABLE void AISuggestionButtonClicked() const;
    bool IsCreating() const { return creating; }
    quint64 GetSelectedTaskID() const { return currentTaskData ? currentTaskData->Id : 0; }
    Engine::CardModel* ParentCards() { return &parentCards; }

    /// The store's open task or, for a new task, a blank record of the page's own.
    TaskDetailsData* currentTaskData = nullptr;
    bool IsNewTask = false;
    Event<> OpenTaskDashboardPanelRequest;

signals:
    /// Another task, or a new one, is on the page.
    void filled();

protected:
    void OnEnable() override;
    void OnDisable() override { motion.Kill(); }

private:
    /// A single-value field, with the member of an update that sends it.
    struct Picker {
        QString field;
        TaskFieldEditor* editor;
        std::optional<QString> UpdateTaskPayloadInput::* sent;
    };

    std::array<Picker, 4> Pickers() const;
    /// Shows the field of the task in its editor, and takes it as saved.
    void ShowPicked(QStringView field, const TaskDetailsData& task) const;
    /// The store's record of the task on the page has taken a saved change, also one sent before the page was
    /// filled: each editor shows what the backend holds, but for a value that the user has changed since.
    void ShowSaved(const TaskDetailsData& task);
    void EndEdits() const;
    void Fill(const TaskDetailsData& task);
    void ShowParentTask(const std::optional<TaskData>& parent);
    Routine OpenRoutine();
    Routine CloseRoutine();
    Async<> Animate(bool show);

    void CommitTitle(const QString& text);
    void CommitDescription(const QString& text);
    bool RefuseWhileInvalid(const QString& field) const;
    Async<> AskToDelete();
    void HandleTaskDeleted(quint64 taskId);

    void ApplyGeneratedFields(const GenerateTaskFieldsResponse& fields);
    void ApplyGeneratedPriority(const QString& name);
    void ApplyGeneratedSteps(const std::vector<TaskStepData>& steps);
    void ApplyGeneratedLabels(const std::vector<LabelData>& labels);
    void HandleLabelCreated(const LabelData& label);
    void HandleStepsReplaced(quint64 taskId, const std::vector<TaskStepData>& steps);

    Ref<EditedText> title;
    Ref<EditedText> description;
    Ref<TaskDatesEditor> dates;
    Ref<StepManagerUI> stepManager;
    Ref<StatusManagerUI> statusManager;
    Ref<AssigneeManagerUI> assigneeManager;
    Ref<FacilityManagerUI> facilityManager;
    Ref<PriorityManagerUI> priorityManager;
    Ref<LabelManagerUI> labelManager;
    Ref<TaskTabManager> tabManager;
    Ref<CommentPanel> commentPanel;
    Ref<TaskDetailsBottomNavigationBarLogic> bottomBar;
    Ref<PropertyAnimator> alphaAnimator;
    Ref<PropertyAnimator> heightAnimator;

    QString taskIdText;
    bool creating = false;
    bool aiButton = true;
    Engine::CardModel parentCards{this};
    TaskDetailsData draft;
    /// The suggested labels that are being created, in lower case.
    QSet<QString> pendingAILabels;
    InputFieldValidationForm inputFieldValidationForm;
    InputChangeTrackerForm inputTrackerForm;
    RoutineHandle opening;
    RoutineHandle closing;
    Engine::Tween motion;
};

} // namespace Tillora
