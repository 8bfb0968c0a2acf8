#pragma once

#include "core/DayWatch.h"
#include "core/SceneName.h"
#include "engine/widgets/CardModel.h"
#include "features/tasks/dashboard/TaskCompleteBox.h"
#include "features/tasks/dashboard/TaskListMotion.h"
#include "records/tasks/DashboardOperations.h"
#include "toolkit/Feedback.h"
#include "toolkit/feedback/EmptyStateCardLogic.h"

namespace Tillora {

class TaskStatusButtonLogic;

/// The first page of the task scene: the user's daily tasks, the status tabs and the all-task list.
/// Once loaded, it keeps both lists and the store in step with the task events, and never sorts them again.
class TaskDashBoardPage : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::EmptyStateCardLogic* dailyEmptyState MEMBER dailyEmptyState)
    Q_PROPERTY(Tillora::EmptyStateCardLogic* allEmptyState MEMBER allEmptyState)
    Q_PROPERTY(Tillora::TaskCompleteBox* taskCompleteBox MEMBER taskCompleteBox)
    Q_PROPERTY(Tillora::TaskListMotion* motion MEMBER motion)
    Q_PROPERTY(Engine::CardModel* dailyCards READ DailyCards CONSTANT)
    Q_PROPERTY(Engine::CardModel* allCards READ AllCards CONSTANT)
    Q_PROPERTY(Engine::CardModel* statusButtons READ StatusButtons CONSTANT)
    Q_PROPERTY(QString dateText MEMBER dateText NOTIFY changed)
    Q_PROPERTY(QString weekdayText MEMBER weekdayText NOTIFY changed)
    /// Whether the filter page's choices narrow the all-task list.
    Q_PROPERTY(bool filtered MEMBER filtered NOTIFY changed)

public:
    void Open();
    void Init();
    void Clear();
    void Close();

    /// Without `Tasks`, the all-task list stays as it is. The lists follow edits by the filters that they were asked
    /// for with.
    void InitDashBoardPage(TaskDashboardPageResponseData data, const DashboardPageParams& params);
    void InitTasksAfterFilter(RetrieveTasksResponseData data, const TasksFilter& filter);
    /// The overlay that the board's load now asked for may lower: the one that a switch of scene or of organization
    /// left up for it, and none for a reload of the page's own.
    ShownOverlay TakeOverlay() { return std::exchange(overlayToLower, {}); }
    /// A load of the all-task list failed, whatever asked for it: the list shows none of the tasks of an earlier load,
    /// and takes in no edited task, until a load succeeds.
    void DropAllTasks();

    /// The states of the daily and the all-task list, which the loads of the task controller set.
    LoadState& DailyLoad() { return dailyEmptyState->Load(); }
    LoadState& AllLoad() { return allEmptyState->Load(); }
    static constexpr auto DailyFailure = "Today's tasks could not be loaded.";
    static constexpr auto AllFailure = "The tasks could not be loaded.";

    Q_INVOKABLE void CreateTaskButtonClicked() const { OnCreateTaskButtonClicked.Raise(); }
    Q_INVOKABLE void FilterButtonClicked() const { OpenTaskFilterPanelRequest.Raise(); }

    Engine::CardModel* DailyCards() { return &dailyCards; }
    Engine::CardModel* AllCards() { return &allCards; }
    Engine::CardModel* StatusButtons() { return &statusButtons; }

    Event<> OnCreateTaskButtonClicked;
    Event<> OpenTaskFilterPanelRequest;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    /// Keeps the tab of `keptStatus` chosen while the organization has that status; else "All Tasks".
    void BuildStatusButtons(const QString& keptStatus);
    TaskStatusButtonLogic* AddStatusButton(const QString& statusName);
    void SelectStatusButton(TaskStatusButtonLogic* button, bool requestData);

    void ShowAllTasks(Paginatable<TaskData> tasks);
    void ClearAllTasks();
    void ShowDailyProgress();
    void HandleTaskCreated(const TaskDetailsData& task);
    /// A list holds the edited task exactly when a reload of it would.
    void HandleTaskUpdated(const TaskDetailsData& task);
    static bool Holds(const TasksFilter& filter, const TaskDetailsData& task, bool listed);
    template<class Card>
    void Follow(const std::optional<TasksFilter>& filter, const TaskDetailsData& task, std::vector<TaskData>& tasks,
                Engine::CardModel& cards, EmptyStateCardLogic& emptyState, const QString& emptyText);
    void RemoveDailyTask(quint64 taskId);
    void HandleTaskDeleted(quint64 taskId);
    void HandleRefreshScene(SceneName scene);
    void Refresh();
    void Reload();

    Ref<EmptyStateCardLogic> dailyEmptyState;
    Ref<EmptyStateCardLogic> allEmptyState;
    Ref<TaskCompleteBox> taskCompleteBox;
    Ref<TaskListMotion> motion;
    Engine::CardModel dailyCards{this};
    Engine::CardModel allCards{this};
    Engine::CardModel statusButtons{this};
    QString dateText;
    QString weekdayText;
    bool filtered = false;
    /// The daily list and the date above it are those of one day, and are loaded again when the next one begins.
    Ref<DayWatch> dayWatch;
    ShownOverlay overlayToLower;
    /// What each list was last loaded with; none before its first load.
    std::optional<TasksFilter> dailyFilter;
    std::optional<TasksFilter> allFilter;

    /// Empty for "All Tasks".
    QString selectedStatusName;
    Ref<TaskStatusButtonLogic> selectedStatusButton;
};

} // namespace Tillora
