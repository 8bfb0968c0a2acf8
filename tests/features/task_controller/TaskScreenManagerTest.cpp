/*
 * Drives the task controller through bus events alone and compares what it sends to the sandbox
 * backend with what it stores or raises in return. The fixture spawns the controller without
 * pages, so a request has to succeed with nothing on screen to write to. A test seeds the shared
 * Data(), arms sandbox faults, raises a request event, then waits, because answers arrive later
 * than the raise. Faults have to be added before the event whose call they are meant for.
 */
#include "features/tasks/controller/TaskScreenManager.h"

#include "core/EventBus.h"
#include "features/tasks/controller/TaskEdits.h"
#include "support/BackendTest.h"
#include "support/TimeZone.h"

#include <gmock/gmock.h>

namespace Tillora {
namespace {

/// The controller without its pages, as after the scene has gone.
class TaskController : public Testing::BackendTest {
protected:
    /// Raises a request, and waits until its one call has been answered and dealt with.
    void Fails(const QString& operation, const QString& data, const std::function<void()>& raise)
    {
        // The call itself succeeds here. The refusal is in the body, so the controller has to read
        // the answer's data to notice it.
        sandbox.AddFault({.operation = operation, .body = "{\"data\":{" + data + "}}"});
        const auto failures = [&] { return log.Lines().filter("did not carry out").size(); };
        // Counted before raising, so that a refusal logged by an earlier call in the same test
        // cannot end this wait.
        const auto before = failures();
        raise();
        // A fatal assertion in a helper leaves just the helper. The calling test runs on to its
        // next line after a timeout here.
        ASSERT_TRUE(WaitUntil([&] { return failures() > before; })) << operation.toStdString();
    }

    Ref<TaskScreenManager> controller = Spawn<TaskScreenManager>();
    TaskEvents& events = Bus().TaskEvents;
};

// In Auckland 23:59:59 UTC is already the afternoon of the next day, whose midnight the window starts from.
TEST_F(TaskController, TheDashboardAsksForThePhonesTwoDaysAndAWorkerOnlyForActiveStatuses)
{
    const Testing::TimeZone phone("Pacific/Auckland");
    // Auckland is 13 hours ahead on this date, so the phone reads 12:59:59 on 6 March. A window
    // built from the UTC date would start a day early.
    Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59), Qt::UTC));
    Data().UserData.User.Id = Testing::Sandbox::SeedId(1, 1);
    // Differs from the "Done" that is raised below, so the two status filters show which source
    // each one was filled from.
    Data().ActiveStatusNames = QStringList{"To Do"};
    Data().IsWorkerViewMode = true;
    events.taskDashBoardDataRequest.Raise("Done");
    ASSERT_TRUE(WaitUntil([&] { return !sandbox.Requests("DashboardPage").empty(); }));

    const auto request = sandbox.Requests("DashboardPage").front();
    EXPECT_EQ(request.Variable("dailyTasksFilter.fromTime"), "1772708400"); // 2026-03-06 00:00 NZDT
    // The end is inclusive: 172799 seconds after the start, one second short of two full days.
    EXPECT_EQ(request.Variable("dailyTasksFilter.toTime"), "1772881199");   // 2026-03-07 23:59:59 NZDT
    EXPECT_EQ(request.Variable("dailyTasksFilter.assigneeID"), Data().UserData.User.Id);
    EXPECT_EQ(request.Variable("dailyTasksFilter.statusNames"), R"(["To Do"])");
    EXPECT_EQ(request.Variable("tasksFilter.statusNames"), R"(["Done"])");
    EXPECT_EQ(request.Variable("tasksFilter.orderby"), "priority");
}

TEST_F(TaskController, ALateAnswerGoesToItsOwnTask)
{
    // The due time of 4 exists in this list alone, so the empty one checked below shows that the
    // update cleared it.
    Data().TaskRelatedData.Tasks.Items = {{.Id = 101, .Title = "Old", .DueTime = 4}};
    HeldTask() = {{.Id = 101, .Title = "Old"}};
    std::optional<TaskDetailsData> updated;
    events.OnTaskUpdated.Add(globals.Get(), [&](const TaskDetailsData& task) { updated = task; });

    // A date that the update leaves empty is cleared.
    events.UpdateTask.Raise(101, {.Title = "New", .UpdateMask = {"Title", "DueTime"}});
    // The held task changes and the controller's node goes before the answer is awaited. The
    // handler therefore has to find its task by the id of the request, 101, and must not write
    // into whatever task is held by then.
    HeldTask() = {{.Id = 104, .Title = "Another"}};
    controller->DestroyNode();

    ASSERT_TRUE(WaitUntil([&] { return updated.has_value(); }));
    EXPECT_EQ(updated->Id, 101u);
    EXPECT_EQ(updated->Title, "New");
    EXPECT_FALSE(updated->DueTime);
    EXPECT_EQ(HeldTask().Title, "Another");
}

TEST_F(TaskController, ADeleteAnsweredWithFalseLeavesTheItem)
{
    auto& organization = Data().OrganizationRelatedData;
    organization.TasksCount = 5;
    organization.Labels.Items = {{.Id = 1}};
    organization.Statuses.Items = {{.Name = "Done"}};
    // Takes no arguments, so the one handler serves three events that pass different ones. It
    // fails the test from inside the event, whenever that comes.
    const auto completed = [] { ADD_FAILURE() << "a completion was raised"; };
    events.OnTaskDeleted.Add(globals.Get(), completed);
    events.OnTaskStatusDeleted.Add(globals.Get(), completed);
    events.DeleteTaskCommentCompleted.Add(globals.Get(), completed);

    // The field that carries the result has another name, or another capital, in each of these
    // five answers. A handler that looked for a common name would miss the false and go on as if
    // the item were gone.
    Fails("DeleteTask", R"("deleteTask":false)", [&] { events.DeleteTask.Raise(101, false); });
    Fails("DeleteTaskStep", R"("deleteTaskStep":false)", [&] { events.OnDeleteTaskStepRequest.Raise({}, 101, 1); });
    Fails("DeleteLabel", R"("IsDeleted":false)", [&] { events.DeleteTaskLabel.Raise(1); });
    Fails("DeleteStatus", R"("isDeleted":false)", [&] { events.DeleteTaskStatusRequest.Raise("Done"); });
    Fails("DeleteTaskComment", R"("commentDeleted":false)", [&] { events.DeleteTaskComment.Raise(101, 1); });

    // Still 5 and not 4: the count may drop on a confirmed delete, not when the request is sent.
    EXPECT_EQ(organization.TasksCount, 5);
    EXPECT_EQ(organization.Labels.Items.size(), 1u);
    EXPECT_EQ(organization.Statuses.Items.size(), 1u);
}

TEST_F(TaskController, CreatesAndDeletesALabel)
{
    // A reference to the live list, so both waits below see the controller's changes to it.
    const auto& labels = Data().OrganizationRelatedData.Labels.Items;
    // The channels become 51, 102 and 153, which is 33, 66 and 99 in hexadecimal. The alpha of 0.5
    // has no place in the stored colour.
    events.CreateTaskLabel.Raise("Frost", QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.5f));
    ASSERT_TRUE(WaitUntil([&] { return labels.size() == 1; }));
    EXPECT_EQ(labels.front().HexColor, "#336699");
    events.DeleteTaskLabel.Raise(labels.front().Id);
    EXPECT_TRUE(WaitUntil([&] { return labels.empty(); }));
}

TEST_F(TaskController, ReplacingStepsGoesOnPastARefusalButNotPastALostConnection)
{
    std::optional<std::vector<TaskStepData>> created;
    events.OnAllTaskStepsReplaced.Add(globals.Get(), [&](quint64, const auto& steps) { created = steps; });
    const std::vector<TaskStepData> suggested{{.Content = "One"}, {.Content = "Two"}, {.Content = "Three"}};

    // Refuses the first creation, that of "One". The other two still go out, which leaves "Two" at
    // the front of the result.
    sandbox.AddFault({.operation = "CreateTaskStep", .error = "No"});
    events.ReplaceAllTaskStepsRequest.Raise(107, {{.Content = "Never saved"}}, suggested);
    ASSERT_TRUE(WaitUntil([&] { return created.has_value(); }));
    ASSERT_EQ(created->size(), 2u);
    EXPECT_EQ(created->front().Content, "Two");
    // The step to be replaced has no id, so there is nothing on the backend to delete and no call
    // is made for it.
    EXPECT_TRUE(sandbox.Requests("DeleteTaskStep").empty());

    // What the backend keeps is handed on.
    sandbox.ClearRequests();
    sandbox.AddFault({.operation = "DeleteTaskStep", .drop = true});
    // Emptying the variable matters as much as keeping its value. Otherwise the next wait would
    // end at once on the first run's result.
    const auto kept = *std::exchange(created, std::nullopt);
    events.ReplaceAllTaskStepsRequest.Raise(107, kept, suggested);
    ASSERT_TRUE(WaitUntil([&] { return created.has_value(); }));
    EXPECT_TRUE(log.Contains("Failed to delete step"));
    // Two steps were to be deleted. The first call loses the connection, so the second is not
    // tried and no creation follows; creating anyway would leave old and new steps side by side.
    EXPECT_EQ(sandbox.Requests("DeleteTaskStep").size(), 1u);
    EXPECT_TRUE(sandbox.Requests("CreateTaskStep").empty());
    const auto ids = [](const std::vector<TaskStepData>& steps) {
        std::vector<quint64> ids;
        std::ranges::transform(steps, std::back_inserter(ids), &TaskStepData::Id);
        return ids;
    };
    // The completion event still comes after the failure, and it carries both old steps in their
    // old order, since neither was deleted.
    EXPECT_EQ(ids(*created), ids(kept));
}

} // namespace
} // namespace Tillora
