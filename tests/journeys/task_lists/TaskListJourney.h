/*
 * Gives the task list tests their shared steps: two ways in, one per role, a step that sets a
 * priority through the screen, and a check on the cards shown. The check reads titles from the
 * dashboard's card models rather than from the screen, so the dashboard has to be open when it
 * runs.
 */
#pragma once

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/tasks/dashboard/TaskCards.h"
#include "features/tasks/dashboard/TaskDashBoardPage.h"
#include "features/tasks/dashboard/TaskStatusButtonLogic.h"
#include "journeys/support/Journey.h"

#include <gmock/gmock.h>

namespace Tillora {

// The test files rename this fixture with `using`, which lists their suites apart while they share
// its steps.
class TaskListJourney : public Testing::Journey {
protected:
    void StartAtTasks()
    {
        StartSignedIn();
        See("Tomato Greenhouse");
        Tap("Tasks");
        See("Review the climate settings");
        WaitUntilLoaded();
    }

    /// The worker, on the task tab of the greenhouse.
    void StartWorkersDay()
    {
        StartInWorkerView();
        Tap("Today's tasks");
    }

    /// Opens the task from its card, picks its priority, and waits until the backend has it.
    void SetPriority(const QString& title, const QString& priority)
    {
        Tap(title);
        See("Task #*");
        WaitUntilLoaded();
        Tap("Priority");
        See("Close");
        Tap(priority);
        SeeNo("Close");
        // The label is lowercased for the parser, "High" as "high".
        WaitUntil("the priority to be saved", [&] {
            return Data().TaskRelatedData.TaskDetails.Priority
                == TaskDetailsData::StringToTaskPriority(priority.toLower());
        });
        Tap("Back");
    }

    static QStringList TitlesOf(const Engine::CardModel* cards)
    {
        QStringList titles;
        for (const auto* card : cards->All<TaskCardLogic>())
            titles.append(card->Title());
        return titles;
    }

    static QStringList Listed() { return TitlesOf(Find<TaskDashBoardPage>()->AllCards()); }
    static QStringList Daily() { return TitlesOf(Find<TaskDashBoardPage>()->DailyCards()); }

    // Order is ignored because both lists are sorted, but repeats count: A, B matches cards B, A
    // and not A, A, B.
    void SeeListed(QStringList titles)
    {
        titles.sort();
        WaitUntil("the list " + titles.join(", "), [&] {
            QStringList listed = Listed();
            listed.sort();
            return listed == titles;
        });
    }
};

} // namespace Tillora
