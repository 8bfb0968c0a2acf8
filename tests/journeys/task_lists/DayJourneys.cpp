#include "core/text/Formats.h"
#include "features/tasks/fields/TaskDatesEditor.h"
#include "features/tasks/worker/WorkerRows.h"
#include "features/tasks/worker/WorkerTaskCard.h"
#include "features/tasks/worker/WorkerTaskPannel.h"
#include "journeys/task_lists/TaskListJourney.h"
#include "support/TimeZone.h"
#include "toolkit/calendar/CalendarController.h"
#include "toolkit/feedback/LoadingManager.h"

namespace Tillora {
namespace {

using testing::Contains;

const QString GreenValley = Testing::Sandbox::SeedId(2, 1);

/// The app on phones set to other zones than UTC: a day is the phone's own, on every card and in every list.
class PhonesDay : public TaskListJourney {
protected:
    /// The phone's date now.
    static QDate Today() { return QDateTime::currentDateTime().date(); }

    /// The calendar's name of a day, which a person taps.
    static QString Cell(QDate day) { return QLocale().toString(day, QLocale::LongFormat); }

    static CalendarUIManager* Dates() { return Find<TaskDatesEditor>()->calendar.Get(); }

    /// Taps a day in the open calendar of the task's dates, turning its months as far as need be.
    void PickDay(QDate day)
    {
        const auto* calendar = Dates()->calendarController.Get();
        const auto month = [](QDate date) { return date.year() * 12 + date.month(); };
        while (month(calendar->CurrentMonthDate()) != month(day)) {
            const int shown = month(calendar->CurrentMonthDate());
            Tap(month(day) < shown ? "Previous month" : "Next month");
            WaitUntil("the month turned", [&] { return month(calendar->CurrentMonthDate()) != shown; });
        }
        Tap(Cell(day));
    }

    /// The owner's board on the seeded farm, on a phone in the zone that the caller has set.
    void StartAfresh()
    {
        sandbox.Reset();
        updates = 0;
        StartAtTasks();
    }

    /// Opens the task from its card and picks its dates, and waits until the backend has them.
    void Redate(const QString& title, QDate start, QDate due)
    {
        Tap(title);
        See("Task #*");
        WaitUntilLoaded();
        Tap("Dates");
        PickDay(start);
        PickDay(due);
        WaitForRequest("UpdateTask", ++updates);
        WaitUntilLoaded();
    }

    /// The due day that the task's card on the board shows.
    static QString DueOnCard(quint64 taskId)
    {
        const auto* card = Find<TaskDashBoardPage>()->AllCards()->Find<AllTaskCardLogic>(
            [taskId](const AllTaskCardLogic& shown) { return shown.taskId == taskId; });
        return card ? card->SetFormatedDueDate() : QString();
    }

    /// While an answer is on its way, the phone's midnight passes: from UTC it moves to a zone whose day began a moment
    /// ago, and where the UTC midnight that began its last day is still on that day.
    static std::unique_ptr<Testing::TimeZone> PastMidnight()
    {
        const QDateTime utc = QDateTime::currentDateTimeUtc();
        const int past = utc.time().msecsSinceStartOfDay() / 1000;
        const int ahead = 24 * 3600 - past + std::min(30, past - 1);
        auto zone = std::make_unique<Testing::TimeZone>(QString("AHD-%1:%2:%3")
                                                            .arg(ahead / 3600)
                                                            .arg(ahead / 60 % 60, 2, 10, QChar('0'))
                                                            .arg(ahead % 60, 2, 10, QChar('0'))
                                                            .toLatin1());
        EXPECT_EQ(Today(), utc.date().addDays(1));
        return zone;
    }

    /// The owner has made the task due two days later, so that it is in the worker's day on both sides of midnight.
    void KeepForTomorrow(quint64 taskId)
    {
        sandbox.As(
            "owner", GreenValley,
            QString("mutation { updateTask(filter: {taskID: %1}, input: {dueTime: %2, updateMask: [\"DueTime\"]}) "
                    "{ id } }")
                .arg(taskId)
                .arg(Today().addDays(2).startOfDay().toSecsSinceEpoch()));
    }

    /// The worker's day afresh, on a phone in UTC, with those tasks in it on both sides of midnight.
    std::unique_ptr<Testing::TimeZone> StartWorkersDayKeeping(std::initializer_list<quint64> taskIds)
    {
        auto zone = std::make_unique<Testing::TimeZone>("UTC");
        sandbox.Reset();
        for (const quint64 taskId : taskIds)
            KeepForTomorrow(taskId);
        StartWorkersDay();
        return zone;
    }

    /// The phone's midnight passes while the worker's day is shown, and its watch looks at once, as it would within
    /// the minute. Waits until the day's cards are loaded again, in the order that they show.
    std::unique_ptr<Testing::TimeZone> MidnightOverTheWorkersDay(const QStringList& titles, bool waitForCards = true)
    {
        auto* panel = Find<WorkerTaskPannel>();
        const std::size_t loads = sandbox.Requests("RetrieveTasks").size();
        auto phone = PastMidnight();
        panel->GetNode()->GetComponent<DayWatch>()->Watch(Today().addDays(-1));
        WaitForRequest("RetrieveTasks", loads + 1);
        if (waitForCards)
            WaitUntil("the day's cards again", [&] { return WorkerCards() == titles; });
        return phone;
    }

    static QStringList WorkerCards()
    {
        QStringList titles;
        for (const auto* card : Find<WorkerTaskPannel>()->Cards()->All<WorkerTaskCard>())
            titles.append(card->property("taskTitleText").toString());
        return titles;
    }

    static WorkerTaskCard* WorkerCard(quint64 taskId)
    {
        return Find<WorkerTaskPannel>()->Cards()->Find<WorkerTaskCard>(
            [taskId](const WorkerTaskCard& card) { return card.TaskId() == taskId; });
    }

    /// A zone whose midnight comes `seconds` from now: the phone's day ends while the journey goes on.
    static std::unique_ptr<Testing::TimeZone> MidnightIn(int seconds)
    {
        const int past = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay() / 1000;
        const int ahead = ((24 * 3600 - seconds - past) % (24 * 3600) + 24 * 3600) % (24 * 3600);
        return std::make_unique<Testing::TimeZone>(QString("EVE-%1:%2:%3")
                                                       .arg(ahead / 3600)
                                                       .arg(ahead / 60 % 60, 2, 10, QChar('0'))
                                                       .arg(ahead % 60, 2, 10, QChar('0'))
                                                       .toLatin1());
    }

    std::size_t updates = 0;
};

// In Auckland and Kolkata the picked 12th was the 11th on the card; at UTC+14 a seeded task was a day apart.
TEST_F(PhonesDay, APickedDueDayIsThatDayOnItsPageAndOnItsCard)
{
    for (const char* zone : {"UTC", "Pacific/Auckland", "Asia/Kolkata", "Pacific/Kiritimati"}) {
        SCOPED_TRACE(zone);
        const Testing::TimeZone phone(zone);
        StartAfresh();
        const QString seededCard = DueOnCard(109);
        Tap("Plan the spring sowing");
        See("Task #109");
        WaitUntilLoaded();
        const QDate seededDue = Dates()->GetCurrentEndDate()->date();
        EXPECT_EQ(seededCard, Formats::Date(seededDue.startOfDay(), u"MMM dd"));
        Tap("Back");

        const QDate month = seededDue.addDays(1 - seededDue.day());
        Redate("Plan the spring sowing", month.addDays(9), month.addDays(11));
        EXPECT_EQ(Dates()->endDateText, QLocale().toString(month.addDays(11), u"MMM d, yyyy"));
        Screenshot(QString("task-dates-in-%1").arg(QString(zone).replace('/', '-')));
        Tap("Back");
        WaitUntil("the card to follow", [&] { return DueOnCard(109) != seededCard; });
        EXPECT_EQ(DueOnCard(109), Formats::Date(month.addDays(11).startOfDay(), u"MMM dd"));
        QuitApp();
    }
}

// In Berlin and Kolkata a task made due today was under the list's UTC day, which began after its start.
TEST_F(PhonesDay, ATaskMadeDueTodayStaysInTodaysList)
{
    for (const char* zone : {"UTC", "Europe/Berlin", "Asia/Kolkata"}) {
        SCOPED_TRACE(zone);
        const Testing::TimeZone phone(zone);
        StartAfresh();
        Redate("Plan the spring sowing", Today().addDays(-1), Today());
        Tap("Back");
        // The seeded due day can already be today in a zone ahead of UTC, so the card is waited for by its text.
        WaitUntil("the card to name today",
                  [&] { return DueOnCard(109) == Formats::Date(Today().startOfDay(), u"MMM dd"); });
        EXPECT_THAT(Daily(), Contains("Plan the spring sowing"));

        QuitApp();
        StartAtTasks();
        EXPECT_THAT(Daily(), Contains("Plan the spring sowing"));
        QuitApp();
    }
}

// The worker's day began at UTC midnight, and his cards named UTC days.
TEST_F(PhonesDay, TheWorkersDayIsThePhonesDay)
{
    for (const char* zone : {"UTC", "Europe/Berlin", "Pacific/Kiritimati"}) {
        SCOPED_TRACE(zone);
        sandbox.Reset();
        const Testing::TimeZone phone(zone);
        // The owner has moved the inspection to the first moment of the worker's today.
        const qint64 midnight = Today().startOfDay().toSecsSinceEpoch();
        sandbox.As("owner", GreenValley,
                   QString("mutation { updateTask(filter: {taskID: 101}, input: {startTime: %1, dueTime: %1, "
                           "updateMask: [\"StartTime\", \"DueTime\"]}) { id } }")
                       .arg(midnight));
        StartWorkersDay();
        See("Harvest the cherry tomatoes");
        See("Inspect the tomato rows");

        const auto& tasks = Data().TaskRelatedData.DailyTasks.Items;
        const auto harvest = std::ranges::find(tasks, 107u, &TaskData::Id);
        ASSERT_NE(harvest, tasks.end());
        const QDate due = QDateTime::fromSecsSinceEpoch(qint64(*harvest->DueTime)).date();
        const auto* card = Find<WorkerTaskPannel>()->Cards()->Find<WorkerTaskCard>([](const WorkerTaskCard& shown) {
            return shown.property("taskTitleText") == "Harvest the cherry tomatoes";
        });
        ASSERT_TRUE(card);
        EXPECT_EQ(card->property("dueDateText").toString(), Formats::Date(due.startOfDay(), u"MMM dd, yyyy"));
        QuitApp();
    }
}

// The board was made for the day of its request; when that day is over before its answer shows, or while it stays
// open, it is loaded for the new one.
TEST_F(PhonesDay, ABoardWhoseDayIsOverIsLoadedForTheNext)
{
    const Testing::TimeZone greenwich("UTC");
    sandbox.AddFault({.operation = "DashboardPage", .hold = true});
    StartSignedIn();
    See("Tomato Greenhouse");
    Tap("Tasks");
    WaitUntil("the board's request", [&] { return sandbox.HeldCount() == 1; });
    const auto phone = PastMidnight();
    sandbox.Release();

    const auto reload = WaitForRequest("DashboardPage", 2);
    EXPECT_EQ(reload.Variable("dailyTasksFilter.fromTime"), QString::number(Today().startOfDay().toSecsSinceEpoch()));
    See(Formats::Date(Today().startOfDay(), u"MMMM dd"));
    See(Formats::Date(Today().startOfDay(), u"dddd"));
}

TEST_F(PhonesDay, AWorkersDayThatIsOverIsLoadedForTheNext)
{
    const Testing::TimeZone greenwich("UTC");
    StartInWorkerView();
    const std::size_t before = sandbox.Requests("RetrieveTasks").size();
    sandbox.AddFault({.operation = "RetrieveTasks", .hold = true});
    Tap("Today's tasks");
    WaitUntil("the day's request", [&] { return sandbox.HeldCount() == 1; });
    const auto phone = PastMidnight();
    sandbox.Release();

    const auto reload = WaitForRequest("RetrieveTasks", before + 2);
    EXPECT_EQ(reload.Variable("filter.fromTime"), QString::number(Today().startOfDay().toSecsSinceEpoch()));
    See("Harvest the cherry tomatoes");
}

// The sheet's pick went to the card that the reload had destroyed: nothing was sent, and nothing was said.
TEST_F(PhonesDay, AStatusPickedAcrossTheWorkersMidnightActsOnItsTask)
{
    for (const bool whileLoading : {false, true}) {
        SCOPED_TRACE(whileLoading ? "picked while the day loads again" : "picked once it is loaded again");
        const auto greenwich = StartWorkersDayKeeping({101, 104});
        See("Inspect the tomato rows");
        Tap("Status of Inspect the tomato rows");
        See("Close");
        if (whileLoading)
            sandbox.AddFault({.operation = "Task", .count = 3, .hold = true});
        const QStringList day{"Service the irrigation pump", "Inspect the tomato rows", "Harvest the cherry tomatoes"};
        const auto phone = MidnightOverTheWorkersDay(day, !whileLoading);
        Tap("Done");
        const auto update = WaitForRequest("UpdateTask");
        EXPECT_EQ(update.Variable("filter.taskID"), "101");
        EXPECT_EQ(update.Variable("input.statusName"), "Done");
        sandbox.Release();
        WaitUntil("the finished task to leave the day", [&] {
            return WorkerCards() == QStringList{"Service the irrigation pump", "Harvest the cherry tomatoes"};
        });
        QuitApp();
    }
}

// The owner has closed the task meanwhile: the sheet stayed up after midnight, and its pick acted on nothing.
TEST_F(PhonesDay, AStatusSheetWhoseTaskLeftTheDayClosesAndSaysSo)
{
    const auto greenwich = StartWorkersDayKeeping({101});
    Tap("Status of Service the irrigation pump");
    See("Close");
    sandbox.As(
        "owner", GreenValley,
        "mutation { updateTask(filter: {taskID: 104}, input: {statusName: \"Done\", updateMask: [\"StatusName\"]}) "
        "{ id } }");
    const auto phone = MidnightOverTheWorkersDay({"Inspect the tomato rows", "Harvest the cherry tomatoes"});
    See("This task is no longer among today's tasks.");
    Screenshot("worker-status-sheet-of-a-task-that-left-the-day");
    EXPECT_EQ(SeeToast("Request Error"), "This task is no longer among today's tasks.");
    SeeNo("Close");
    Tap("Status of Inspect the tomato rows");
    Tap("In Review");
    EXPECT_EQ(WaitForRequest("UpdateTask").Variable("filter.taskID"), "101");
}

// The tick was saved after the reload had read the day: the backend kept the step done, and the new card showed it
// open, and folded. One that is refused shows as the backend keeps it too.
TEST_F(PhonesDay, AStepTickedAcrossTheWorkersMidnightShowsAsTheBackendKeepsIt)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "saved");
        const auto greenwich = StartWorkersDayKeeping({101, 104});
        Tap("Inspect the tomato rows");
        Testing::Sandbox::Fault hold{.operation = "UpdateTaskStep", .hold = true};
        if (refused)
            hold.error = "No";
        const auto tick = sandbox.AddFault(hold);
        Tap("Walk benches 3 to 5");
        WaitUntil("the tick's request", [&] { return sandbox.HeldCount() == 1; });
        const auto phone = MidnightOverTheWorkersDay(
            {"Service the irrigation pump", "Inspect the tomato rows", "Harvest the cherry tomatoes"});
        const auto shownTick = [] {
            const auto* row = WorkerCard(101)->StepCards()->At<WorkerStepsCardLogic>(2);
            return row && row->isCompleted;
        };
        EXPECT_TRUE(WorkerCard(101)->IsExpanded()); // as the worker left it
        EXPECT_TRUE(shownTick());                   // still on its way
        sandbox.Release(tick);
        const auto stored = [&] {
            const auto task =
                sandbox.As("worker", GreenValley, "{ task(filter: {taskID: 101}) { steps { isCompleted } } }");
            return task["task"]["steps"].Serialize(Engine::Json::Layout::Compact);
        };
        if (refused) {
            EXPECT_EQ(SeeToast("Update Failed"), "Could not update task step on server");
            EXPECT_EQ(stored(),
                      R"([{"isCompleted":true},{"isCompleted":true},{"isCompleted":false},{"isCompleted":false}])");
        } else {
            WaitUntil("the step to be stored as done", [&] {
                return stored()
                    == R"([{"isCompleted":true},{"isCompleted":true},{"isCompleted":true},{"isCompleted":false}])";
            });
        }
        See("Walk benches 3 to 5");
        WaitUntil("the rebuilt card to show the step as stored", [&] { return shownTick() != refused; });
        Screenshot(refused ? "worker-step-refused-across-midnight" : "worker-step-saved-across-midnight");
        QuitApp();
    }
}

// The board's loads of a new day, and of a switch back to it, asked for all tasks: the list showed 13, the filter
// button lost its mark, and the filter page still named the facility.
TEST_F(PhonesDay, ABoardLoadedAgainKeepsTheFilter)
{
    const Testing::TimeZone greenwich("UTC");
    StartAtTasks();
    Tap("Filter");
    Tap("Facility");
    Tap("Seedling House");
    Tap("Apply");
    SeeListed({"Plan the spring sowing"});

    Tap("Organization");
    See("Tomato Greenhouse");
    sandbox.AddFault({.operation = "DashboardPage", .hold = true});
    Tap("Tasks");
    WaitUntil("the board's request", [&] { return sandbox.HeldCount() == 1; });
    const auto phone = PastMidnight();
    sandbox.Release();

    const auto reload = WaitForRequest("DashboardPage", 3);
    EXPECT_EQ(reload.Variable("dailyTasksFilter.fromTime"), QString::number(Today().startOfDay().toSecsSinceEpoch()));
    EXPECT_EQ(reload.Variable("tasksFilter.projectID"), Testing::Sandbox::SeedId(3, 2));
    WaitUntilLoaded();
    SeeListed({"Plan the spring sowing"});
    EXPECT_TRUE(Find<TaskDashBoardPage>()->property("filtered").toBool());
    Screenshot("task-board-keeps-its-filter-at-midnight");
    Tap("Filter");
    See("Seedling House");
}

// A picked day was kept as its first or last instant in the zone of the pick: flown west, the filter read and asked
// for the day before the start; flown east, the day after the end.
TEST_F(PhonesDay, PickedDaysStayThoseDaysWhereverThePhoneFlies)
{
    auto phone = std::make_unique<Testing::TimeZone>("Europe/Berlin");
    StartAtTasks();
    const QDate start(Today().year(), Today().month(), 10);
    const QDate end = start.addDays(2);
    Tap("Filter");
    Tap("Start Date");
    Tap(Cell(start));
    Tap("End Date");
    Tap(Cell(end));
    Tap("Apply");
    WaitForRequest("RetrieveTasks");
    WaitUntilLoaded();

    std::size_t asked = 1;
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        phone = std::make_unique<Testing::TimeZone>(zone);
        Tap("Filter");
        See(QLocale().toString(start, u"MMM d, yyyy"));
        See(QLocale().toString(end, u"MMM d, yyyy"));
        EXPECT_FALSE(Sees(QLocale().toString(start.addDays(-1), u"MMM d, yyyy")));
        EXPECT_FALSE(Sees(QLocale().toString(end.addDays(1), u"MMM d, yyyy")));
        Screenshot(QString("task-filter-days-in-%1").arg(QString(zone).replace('/', '-')));
        Tap("Apply");
        const auto request = WaitForRequest("RetrieveTasks", ++asked);
        EXPECT_EQ(request.Variable("filter.fromTime"), QString::number(start.startOfDay().toSecsSinceEpoch()));
        EXPECT_EQ(request.Variable("filter.toTime"),
                  QString::number(end.addDays(1).startOfDay().toSecsSinceEpoch() - 1));
        WaitUntilLoaded();
    }
}

// The new day's reload took the overlay down while the task that the user had opened still loaded.
TEST_F(PhonesDay, TheDaysReloadLeavesTheOverlayOfATaskBeingOpened)
{
    const auto phone = MidnightIn(25);
    const QDate evening = Today();
    StartAtTasks();
    sandbox.AddFault({.operation = "Task", .hold = true});
    Tap("Review the climate settings");
    WaitUntil("the task's request", [&] { return sandbox.HeldCount() == 1; });
    ASSERT_EQ(Today(), evening) << "the day ended before the task was opened";

    WaitForRequest("DashboardPage", 2);
    WaitUntil("the new day's board", [] { return Listed().size() == 13; });
    EXPECT_TRUE(LoadingManager::Instance->IsShown());
    sandbox.Release();
    See("Task #108");
    WaitUntilLoaded();
}

// The end date was sent as the first second of its day, so that the day's own tasks fell outside it.
TEST_F(PhonesDay, AOneDayFilterFindsThatDaysTasks)
{
    const Testing::TimeZone phone("UTC");
    StartAtTasks();
    Tap("Filter");
    Tap("Start Date");
    Tap(Cell(Today()));
    Tap("End Date");
    Tap(Cell(Today()));
    Tap("Apply");
    const auto request = WaitForRequest("RetrieveTasks");
    EXPECT_EQ(request.Variable("filter.fromTime"), QString::number(Today().startOfDay().toSecsSinceEpoch()));
    EXPECT_EQ(request.Variable("filter.toTime"),
              QString::number(Today().addDays(1).startOfDay().toSecsSinceEpoch() - 1));
    WaitUntilLoaded();
    EXPECT_THAT(Listed(), Contains("Review the climate settings"));
    EXPECT_THAT(Listed(), Contains("Inspect the tomato rows"));
}

} // namespace
} // namespace Tillora
