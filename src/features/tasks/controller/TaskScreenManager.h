#pragma once

#include "engine/runtime/Vocabulary.h"
#include "features/tasks/controller/TaskScreensUI.h"
#include "records/MediaResult.h"
#include "records/tasks/TaskOperations.h"
#include "records/tasks/TasksFilter.h"

#include <QColor>

namespace Tillora {

/// Turns the requests that the task pages raise into backend calls, and hands the answers to the store and the pages.
/// Any number of requests may be under way. An answer that outlives the scene still reaches the store and the bus.
class TaskScreenManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::TaskScreensUI* taskScreensUI MEMBER taskScreensUI)

public:
    /// Public for the uploads, which outlast the scene.
    static Async<> CreateAttachmentWithPolicy(MediaResult mediaResult, quint64 taskId);

    Ref<TaskScreensUI> taskScreensUI;

protected:
    void OnEnable() override;

private:
    /// Null once the scene is gone.
    TaskDashBoardPage* Dashboard() const;
    TaskDetailsPage* Details() const;
    /// The details page, while it shows this task.
    TaskDetailsPage* DetailsOf(quint64 taskId) const;

    // TaskScreenManagerLists.cpp
    Async<> RequestTaskBoardData(QString selectedStatusName);
    void TaskDashboardFilterRequest(const QString& selectedStatusName);
    Async<> RequestFilteredTasks(TasksFilter tasksFilter);

    // TaskScreenManager.cpp
    Async<> RequestTaskDetailsData(quint64 selectedTaskId);
    Async<> CreateTask(TaskPayloadInput input);
    Async<> UpdateTask(quint64 selectedTaskId, UpdateTaskPayloadInput input);
    Async<> DeleteTask(quint64 selectedTaskId, bool softDelete);
    /// The task is gone from the backend: no list, page or upload holds it any more.
    void ForgetDeletedTask(quint64 taskId);

    // TaskScreenManagerSteps.cpp
    Async<> RequestNewStepCreation(Ref<Node> stepCard, quint64 taskId, QString contentText, bool isCompleted);
    Async<> UpdateTaskStep(quint64 taskId, quint64 stepId, TaskStepModificationPayloadInput change);
    Async<> RequestSelectedStepDeletion(Ref<Node> stepCard, quint64 taskId, quint64 stepId);
    static Async<> ReplaceAllTaskSteps(quint64 taskId, std::vector<TaskStepData> existingSteps,
                                       std::vector<TaskStepData> newSteps);

    // TaskScreenManagerLabels.cpp
    Async<> AssignTaskLabel(quint64 taskId, quint64 labelId);
    Async<> RemoveTaskLabel(quint64 taskId, quint64 labelId);
    void ShowStoredLabel(quint64 taskId, quint64 labelId) const;
    void TakeLabels(std::vector<LabelData> labels, quint64 labelId) const;
    static Async<> CreateTaskLabel(QString labelName, QColor labelColor);
    static Async<> DeleteTaskLabel(quint64 labelId);
    static Async<> CreateTaskStatus(QString statusName);
    static Async<> DeleteTaskStatus(QString statusName);

    // TaskScreenManagerPanels.cpp
    Async<> RetrieveTaskComments(quint64 taskId);
    Async<> CreateTaskComment(quint64 taskId, QString content);
    Async<> UpdateTaskComment(quint64 taskId, quint64 commentId, QString content);
    static Async<> DeleteTaskComment(quint64 taskId, quint64 commentId);
    Async<> RetrieveTaskAttachments(quint64 taskId, bool isInitialization);
    static Async<> DeleteTaskAttachment(QString attachmentId, quint64 parentId);

    /// Counts the requests for the all-task list, of which only the last one's answer is shown.
    quint64 listRequests = 0;
};

} // namespace Tillora
