#include "core/text/Formats.h"
#include "features/tasks/filter/TaskFilterPage.h"
#include "features/tasks/worker/WorkerTaskCard.h"
#include "features/tasks/worker/WorkerTaskPannel.h"
#include "journeys/task_lists/TaskListJourney.h"
#include "support/TimeZone.h"
#include "toolkit/calendar/CalendarUIManager.h"

namespace Tillora {
namespace {

const QString GreenValley = Testing::Sandbox::SeedId(2, 1);

/// A phone that flies an hour east, or west when that would cross its midnight, with the app open: its date stays.
class PhonesZone : public TaskListJourney {
protected:
    PhonesZone()
        : east(QDateTime::currentDateTimeUtc().time().hour() < 22)
    {
    }

    /// Ten minutes short of the UTC midnight that the flight crosses, on the side that it leaves: a time whose day is
    /// another one after the flight.
    QDateTime NearMidnight() const
    {
        const QDate today = QDateTime::currentDateTimeUtc().date();
        return east ? QDateTime(today.addDays(1), QTime(0, 0), Qt::UTC).addSecs(-600)
                    : QDateTime(today, QTime(0, 0), Qt::UTC).addSecs(600);
    }

    /// The owner moves the task's dates on another phone.
    void MoveTask(quint64 taskId, const QDateTime& start, const QDateTime& due) const
    {
        sandbox.As("owner", GreenValley,
                   QString("mutation { updateTask(filter: {taskID: %1}, input: {startTime: %2, dueTime: %3, "
                           "updateMask: [\"StartTime\", \"DueTime\"]}) { id } }")
                       .arg(taskId)
                       .arg(start.toSecsSinceEpoch())
                       .arg(due.toSecsSinceEpoch()));
    }

    std::unique_ptr<Testing::TimeZone> Fly() const
    {
        const QDate before = QDate::currentDate();
        auto zone = std::make_unique<Testing::TimeZone>(east ? "EAS-1" : "WES+1");
        EXPECT_EQ(QDate::currentDate(), before);
        return zone;
    }

    /// From UTC to a zone whose day began a moment ago.
    static std::unique_ptr<Testing::TimeZone> PastMidnight()
    {
        const int past = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay() / 1000;
        const int ahead = 24 * 3600 - past + std::min(30, past - 1);
        return std::make_unique<Testing::TimeZone>(QString("AHD-%1:%2:%3")
                                                       .arg(ahead / 3600)
                                                       .arg(ahead / 60 % 60, 2, 10, QChar('0'))
                                                       .arg(ahead % 60, 2, 10, QChar('0'))
                                                       .toLatin1());
    }

    /// The day that the calendar marks as today, if it shows one.
    static QDate MarkedToday(CalendarController& calendar)
    {
        for (const CalendarDay& cell : calendar.DayCells()) {
            if (cell.background == calendar.colors.todayBackground)
                return cell.date;
        }
        return {};
    }

    static QString DueOnCard(quint64 taskId)
    {
        const auto* card = Find<TaskDashBoardPage>()->AllCards()->Find<AllTaskCardLogic>(
            [taskId](const AllTaskCardLogic& shown) { return shown.taskId == taskId; });
        return card ? card->SetFormatedDueDate() : QString();
    }

    const bool east;
};

// After a flight that kept the phone's date, the board still named each due day, and asked for the day, as in the
// zone that it had left.
TEST_F(PhonesZone, TheBoardFollowsThePhoneIntoAnotherZone)
{
    const Testing::TimeZone greenwich("UTC");
    const QDateTime due = NearMidnight();
    MoveTask(109, due.addDays(-2), due);
    StartAtTasks();
    EXPECT_EQ(DueOnCard(109), Formats::Date(due, u"MMM dd"));
    const std::size_t loads = sandbox.Requests("DashboardPage").size();

    const auto flown = Fly();
    const auto reload = WaitForRequest("DashboardPage", loads + 1);
    EXPECT_EQ(reload.Variable("dailyTasksFilter.fromTime"),
              QString::number(QDate::currentDate().startOfDay().toSecsSinceEpoch()));
    WaitUntil("the card to follow", [&] { return DueOnCard(109) == Formats::Date(due.toLocalTime(), u"MMM dd"); });
    EXPECT_NE(DueOnCard(109), Formats::Date(due, u"MMM dd"));
}

// A calendar left open across the phone's midnight went on marking the day before as today.
TEST_F(PhonesZone, AnOpenCalendarMarksTheNewDayAsToday)
{
    const Testing::TimeZone greenwich("UTC");
    StartAtTasks();
    Tap("Filter");
    Tap("Start Date");
    const auto* field = Find<TaskFilterPage>()->property("calendarStartDateUIManager").value<CalendarUIManager*>();
    auto& calendar = *field->calendarController;
    EXPECT_EQ(MarkedToday(calendar), QDate::currentDate());

    const auto phone = PastMidnight();
    const QDate today = QDate::currentDate();
    if (calendar.CurrentMonthDate().month() != today.month())
        Tap("Next month");
    WaitUntil("the new day marked", [&] { return MarkedToday(calendar) == today; });
    Screenshot("calendar-after-midnight");
}

// The worker's day, asked for from the midnight of the zone left behind, was no longer the phone's after a flight.
TEST_F(PhonesZone, TheWorkersDayFollowsThePhoneIntoAnotherZone)
{
    const Testing::TimeZone greenwich("UTC");
    StartWorkersDay();
    See("Harvest the cherry tomatoes");
    const std::size_t loads = sandbox.Requests("RetrieveTasks").size();

    const auto flown = Fly();
    const auto reload = WaitForRequest("RetrieveTasks", loads + 1);
    EXPECT_EQ(reload.Variable("filter.fromTime"),
              QString::number(QDate::currentDate().startOfDay().toSecsSinceEpoch()));
    See("Harvest the cherry tomatoes");
    const auto& tasks = Data().TaskRelatedData.DailyTasks.Items;
    const auto harvest = std::ranges::find(tasks, 107u, &TaskData::Id);
    ASSERT_NE(harvest, tasks.end());
    const QString due = Formats::Date(QDateTime::fromSecsSinceEpoch(qint64(*harvest->DueTime)), u"MMM dd, yyyy");
    WaitUntil("the card's due day", [&] {
        const auto* card = Find<WorkerTaskPannel>()->Cards()->Find<WorkerTaskCard>([](const WorkerTaskCard& shown) {
            return shown.property("taskTitleText") == "Harvest the cherry tomatoes";
        });
        return card && card->property("dueDateText").toString() == due;
    });
}

} // namespace
} // namespace Tillora
