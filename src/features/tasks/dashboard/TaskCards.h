#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/tasks/TaskData.h"

#include <QColor>

namespace Tillora {

/// The phone's day of the time, or `none` for a time that is absent or out of range.
QString FormatDueDate(std::optional<quint64> dueTime, QStringView pattern, const QString& none);

/// What the cards of both lists show. A long list has few of them on screen, so texts are made when they are read.
class TaskCardLogic : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString taskTitleText READ Title NOTIFY changed)
    Q_PROPERTY(QString dueDateText READ SetFormatedDueDate NOTIFY changed)
    Q_PROPERTY(QString taskPriorityImage READ SetPrioritySprite NOTIFY changed)
    Q_PROPERTY(QColor priorityColor READ SetPriorityColor NOTIFY changed)

public:
    void Setup(const TaskData& shown);
    Q_INVOKABLE void OnCardClicked() const { OpenTaskDetailsPanel.Raise(); }

    QString Title() const { return task.Title; }
    virtual QString SetFormatedDueDate() const = 0;
    QString SetPrioritySprite() const;
    QColor SetPriorityColor() const;

    quint64 taskId = 0;
    Event<> OpenTaskDetailsPanel;

protected:
    TaskData task;
};

/// One task in the dashboard's all-task list.
class AllTaskCardLogic : public TaskCardLogic {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString assigneeText READ SetAssignee NOTIFY changed)
    Q_PROPERTY(QString statusText READ Status NOTIFY changed)
    Q_PROPERTY(QString statusCategory READ StatusCategory NOTIFY changed)

public:
    QString SetFormatedDueDate() const override { return FormatDueDate(task.DueTime, u"MMM dd", "None"); }
    QString SetAssignee() const;
    QString Status() const { return task.StatusName; }
    QString StatusCategory() const;
};

/// One of the user's own tasks of the day.
class DailyTaskCardLogic : public TaskCardLogic {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString descriptionText READ SetDescription NOTIFY changed)
    /// From 0 to 100.
    Q_PROPERTY(float percentComplete READ PercentComplete NOTIFY changed)

public:
    QString SetFormatedDueDate() const override { return FormatDueDate(task.DueTime, u"MMM dd", "No Due Time"); }
    QString SetDescription() const;
    float PercentComplete() const { return task.PercentComplete; }
};

} // namespace Tillora
