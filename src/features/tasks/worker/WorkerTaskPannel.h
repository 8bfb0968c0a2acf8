#pragma once

#include "core/DayWatch.h"
#include "engine/widgets/CardModel.h"
#include "features/tasks/worker/WorkerTaskCard.h"
#include "toolkit/feedback/EmptyStateCardLogic.h"

#include <map>

namespace Tillora {

/// A worker's tasks of the day, on the facility dashboard. The task scene is not loaded there, so this sends the
/// cards' updates itself.
class WorkerTaskPannel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::EmptyStateCardLogic* emptyStateCard MEMBER emptyStateCard)
    Q_PROPERTY(Engine::Panel* loadingIndicator MEMBER loadingIndicator)
    Q_PROPERTY(Tillora::PopupController* popupController MEMBER popupController)
    Q_PROPERTY(Engine::Panel* statusPanelToShow MEMBER statusPanelToShow)
    Q_PROPERTY(Tillora::StatusListViewManager* statusListViewManager MEMBER statusListViewManager)
    Q_PROPERTY(Engine::CardModel* overviewCards READ OverviewCards CONSTANT)
    Q_PROPERTY(Engine::CardModel* workerCardContainer READ Cards CONSTANT)

public:
    /// A load that is still under way is given up.
    Q_INVOKABLE void InitializeDailyTasks() { LoadDailyTasks(); }
    Q_INVOKABLE void RefreshTasks() { LoadDailyTasks(); }

    Engine::CardModel* OverviewCards() { return &overviewCards; }
    Engine::CardModel* Cards() { return &workerCardContainer; }

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    Async<> LoadDailyTasks();
    Async<> LoadTaskDetails(quint64 taskId, quint64 load);
    bool IsCurrent(quint64 load) const { return !IsDestroyed() && load == loads; }
    void ShowEmptyState();
    void EndLoad(bool succeeded);
    WorkerTaskCard* CardOf(quint64 taskId) const;
    void FillStatusSheet();
    void HandleStatusSelected(const std::optional<TaskStatusData>& selectedStatus);
    /// A sheet is not left open for a task that the day no longer shows.
    void CloseStatusSheetOfLostTask(bool tell);
    Async<> UpdateTask(quint64 selectedTaskId, UpdateTaskPayloadInput payload);
    Async<> UpdateTaskStep(quint64 taskId, quint64 stepId, TaskStepModificationPayloadInput change);

    Ref<EmptyStateCardLogic> emptyStateCard;
    Ref<Panel> loadingIndicator;
    Ref<PopupController> popupController;
    Ref<Panel> statusPanelToShow;
    Ref<StatusListViewManager> statusListViewManager;
    Engine::CardModel overviewCards{this};
    Engine::CardModel workerCardContainer{this};

    /// Each is shared with its card.
    std::vector<std::shared_ptr<TaskDetailsData>> cachedTaskDetails;
    quint64 loads = 0;
    bool loading = false;
    SentEdits sentEdits;
    /// How the worker left the cards that a reload is building again.
    std::map<quint64, CardFold> folds;
    /// The task that the status sheet was last opened for. A pick acts on it, also after a reload has built its card
    /// again.
    quint64 statusSheetTask = 0;
    /// The list is of one day, and is loaded again when the next one begins.
    Ref<DayWatch> dayWatch;
};

} // namespace Tillora
