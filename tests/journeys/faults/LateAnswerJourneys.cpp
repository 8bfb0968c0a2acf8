/*
 * Holds a request in the sandbox, moves the user on to another account or organization, and then
 * lets the answer come. Hold() has to precede the step that sends the request, WaitUntilHeld() the
 * departure, and Release() follows once the new screen is there. The tests then look for traces of
 * the answer in the toasts, in the lists and counts of Data() and on the screens. Several go back
 * to the first organization, where the outcome has to show after all.
 */
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/ar/inspection/markers/InspectionMarkerManager.h"
#include "features/organizations/dashboard/OrganizationDashboard.h"
#include "features/tasks/comments/CommentPanel.h"
#include "journeys/support/ARJourney.h"
#include "session/OrganizationSessionManager.h"

namespace Tillora {
namespace {

/// A request is held while the user who made it logs out, or switches organization; then its answer comes. It must
/// change nothing that the user who is there now sees.
class LateAnswers : public Testing::ARJourney {
protected:
    // The worker is not signed in here, because HandOverToTheWorker() has just done so on the
    // login page of the running app.
    void OpenTasks(const QString& login = "owner")
    {
        if (login != "worker")
            StartSignedIn(login);
        OpenTaskBoard();
    }

    // Without `error` the held request is answered as usual after its release; with one it is
    // refused then.
    void Hold(const QString& operation, const QString& error = {})
    {
        sandbox.AddFault({.operation = operation, .hold = true, .error = error});
    }

    // Without this wait the user could be gone before the request was sent, and nothing would be
    // late.
    void WaitUntilHeld()
    {
        WaitUntil("the request to be held", [this] { return sandbox.HeldCount() > 0; });
    }

    /// The owner signs out, and the worker signs in and opens the tasks of Green Valley Farm.
    void HandOverToTheWorker()
    {
        Tap("Account");
        Tap("Log out");
        SignInOnLoginPage("worker");
        See("Tomato Greenhouse");
        OpenTasks("worker");
    }

    /// Lets the held answer come, and waits until the app has dropped it, kept it for its own organization or,
    /// wrongly, shown it. Gives the toasts that came meanwhile: none is for the user who is there now.
    QStringList Release(const std::function<bool()>& shown)
    {
        // Toasts from before the release are thrown away, so those returned came with the answer
        // or after it.
        TakeToasts();
        sandbox.Release();
        QStringList toasts;
        WaitUntil("the answer", [&] {
            // Runs at each check and takes away what it finds, so the toasts are added up rather
            // than replaced.
            toasts += TakeToasts();
            return log.Contains("had ended: dropped") || log.Contains("kept until it is") || shown()
                || !toasts.isEmpty();
        });
        // Catches a toast that came after the last check, for instance along with the line in the
        // log.
        return toasts + TakeToasts();
    }

    /// The held write is answered while the user is in Hillside Orchard, where nothing of it shows; then he goes back.
    void AnsweredInTheOrchard()
    {
        WaitUntilHeld();
        Tap("Back");
        SwitchOrganization("Hillside Orchard");
        See("Prune the apple trees");
        // Nothing is looked for on screen here, so the wait ends with the line in the log or with
        // a toast, and a toast fails the check.
        EXPECT_EQ(Release([] { return false; }), QStringList());
        SwitchOrganization("Green Valley Farm");
    }

    // Looks only in the list of all tasks, while the overload for an id looks in today's list too.
    static bool Listed(const QString& title)
    {
        return std::ranges::count(Data().TaskRelatedData.Tasks.Items, title, &TaskData::Title) > 0;
    }

    /// In the list of all tasks, or of today's.
    static bool Listed(quint64 taskId)
    {
        const auto& store = Data().TaskRelatedData;
        return std::ranges::count(store.Tasks.Items, taskId, &TaskData::Id) > 0
            || std::ranges::count(store.DailyTasks.Items, taskId, &TaskData::Id) > 0;
    }

    static int TasksCount() { return Data().OrganizationRelatedData.TasksCount; }
};

TEST_F(LateAnswers, ATaskCreatedBeforeALogOutReachesNeitherTheNextUsersListNorHisCount)
{
    OpenTasks();
    Tap("Create Task");
    See("New Task");
    // Set before the title is typed, since typing it is what sends the creation.
    Hold("CreateTasks");
    Retype("Mend the vent");
    WaitUntilHeld();
    Tap("Back");
    HandOverToTheWorker();
    // Read after the hand-over, so it is the worker's own figure that must not move.
    const int count = TasksCount();

    EXPECT_EQ(Release([&] { return Listed("Mend the vent") || TasksCount() != count; }), QStringList());
    EXPECT_FALSE(Listed("Mend the vent"));
    EXPECT_EQ(TasksCount(), count);
    // The worker must still be the one signed in: the owner's answer may not bring the owner's
    // session back.
    EXPECT_EQ(Data().UserData.User.Id, Testing::Sandbox::SeedId(1, 2));
}

TEST_F(LateAnswers, ARenameAnsweredAfterASwitchStaysOutOfTheOtherOrganizationsList)
{
    OpenTasks();
    OpenTask(108);
    Hold("UpdateTask");
    Fill("Task title", "Renamed too late");
    WaitUntilHeld();
    Tap("Back");
    SwitchOrganization("Hillside Orchard");
    See("Prune the apple trees");

    EXPECT_EQ(Release([] { return Listed(108); }), QStringList());
    EXPECT_FALSE(Listed(108));
    EXPECT_FALSE(Listed("Renamed too late"));
    // The answer belongs to Green Valley Farm, but it must not take the user back there.
    EXPECT_EQ(CurrentOrganizationId(), Testing::Sandbox::SeedId(2, 2));
}

TEST_F(LateAnswers, ADeletionAnsweredAfterALogOutOrASwitchIsNotToldAndLeavesTheCountAlone)
{
    for (const bool logOut : {true, false}) {
        SCOPED_TRACE(logOut ? "after a log-out" : "after a switch");
        OpenTasks();
        // The sandbox keeps its data while the app is quit, so each round deletes a task of its
        // own.
        OpenTask(logOut ? 109 : 110);
        Hold("DeleteTask");
        Tap("Task options");
        Tap("Delete Task");
        Tap("Yes");
        WaitUntilHeld();
        if (logOut) {
            HandOverToTheWorker();
        } else {
            Tap("Back");
            SwitchOrganization("Hillside Orchard");
            See("Prune the apple trees");
        }
        // The figure of the user or organization that is there now, not of the one the deletion
        // was made in.
        const int count = TasksCount();

        EXPECT_EQ(Release([&] { return TasksCount() != count; }), QStringList());
        EXPECT_EQ(TasksCount(), count);
        // Ends the session, so that the next round starts with the owner signed in anew.
        QuitApp();
    }
}

// The switch back reloads the figure, which then holds the change already.
TEST_F(LateAnswers, ACreationOrDeletionAnsweredElsewhereMovesTheCountOnce)
{
    for (const bool creation : {true, false}) {
        SCOPED_TRACE(creation ? "a creation" : "a deletion");
        OpenTasks();
        // Read anew in each round, as the second one starts with the task that the first one
        // created.
        const int before = TasksCount();
        if (creation) {
            Tap("Create Task");
            See("New Task");
            Hold("CreateTasks");
            Retype("Mend the vent");
        } else {
            OpenTask(109);
            Hold("DeleteTask");
            Tap("Task options");
            Tap("Delete Task");
            Tap("Yes");
        }
        AnsweredInTheOrchard();
        // Told only now, back in the organization where the change was made.
        SeeToast(creation ? "Task Created" : "Task Deleted");
        Tap("Organization");
        See("Total tasks");
        const int shown = Find<OrganizationDashboard>()->property("organizationTasksNumberTxt").toInt();
        // If the figure was 8, a creation has to show 9. It would show 10 if the kept answer were
        // added to a reloaded figure that holds the new task already.
        EXPECT_EQ(shown, before + (creation ? 1 : -1));
        QuitApp();
    }
}

TEST_F(LateAnswers, AStepOrACommentAnsweredElsewhereIsNotToldThere)
{
    OpenTasks();
    OpenTask(108);
    Hold("CreateTaskStep");
    Tap("Add step");
    Type("Check the vents");
    Press(Qt::Key_Return);
    WaitUntilHeld();
    Tap("Back");
    SwitchOrganization("Hillside Orchard");
    // Another task's page is open when the answer comes, so a step that went to whichever task is
    // shown would land on this one.
    OpenTask(201);
    EXPECT_EQ(Release([] { return false; }), QStringList());

    SwitchOrganization("Green Valley Farm");
    OpenTask(108);
    Tap("Comments");
    // This time the answer is a refusal, and it comes after a log-out instead of a switch: the
    // worker must not be told that the owner's comment failed.
    Hold("CreateTaskComment", "No");
    Fill("Write a comment", "Needs two people");
    WaitUntilHeld();
    HandOverToTheWorker();
    EXPECT_EQ(Release([] { return false; }), QStringList());
}

TEST_F(LateAnswers, AResendAfterATokenRenewalGoesForTheOrganizationThatAsked)
{
    // `make` performs the edit and so sends `operation`; `title` is what the task is called
    // afterwards, by which it is looked for in both organizations.
    struct Edit {
        const char* name;
        QString operation;
        std::function<void()> make;
        QString title;
    };
    const std::vector<Edit> edits{
        {"a new task", "CreateTasks",
         [this] {
             Tap("Create Task");
             See("New Task");
             Retype("Mend the vent");
         },
         "Mend the vent"},
        {"a renamed task", "UpdateTask",
         [this] {
             OpenTask(108);
             Fill("Task title", "Renamed through a renewal");
         },
         "Renamed through a renewal"},
    };
    const QString greenValley = Testing::Sandbox::SeedId(2, 1);
    for (const auto& [name, operation, make, title] : edits) {
        SCOPED_TRACE(name);
        OpenTasks();
        // The backend turns the token down once the user has gone on to the other organization.
        sandbox.AddFault({.operation = operation, .hold = true, .error = "Expired", .errorCode = "Forbidden"});
        // The fault is set by hand rather than by Hold(), which has no place for an error code.
        make();
        WaitUntilHeld();
        Tap("Back");
        SwitchOrganization("Hillside Orchard");
        See("Prune the apple trees");

        EXPECT_EQ(Release([&] { return Listed(title); }), QStringList());
        // The first request is the one that was turned down, so the second is the resend with the
        // new token.
        const auto resent = WaitForRequest(operation, 2);
        // Hillside Orchard is the current organization at this moment. A resend that took its
        // header from there would write the task into the wrong one.
        EXPECT_EQ(resent.Header("Organization"), greenValley);
        EXPECT_FALSE(Listed(title));

        SwitchOrganization("Green Valley Farm");
        // The resend was carried out: the title is in the list of the organization it was meant
        // for.
        See(title);
        QuitApp();
    }
}

TEST_F(LateAnswers, ACommentSavedAfterASwitchIsNeitherGivenBackNorTold)
{
    OpenTasks();
    OpenTask(108);
    Tap("Comments");
    See("No comments yet.");
    Hold("CreateTaskComment");
    Fill("Write a comment", "Needs two people");
    AnsweredInTheOrchard();
    OpenTask(108);
    Tap("Comments");
    See("Needs two people");
    // A comment that was saved must not be put back into the field as a draft, or the user would
    // send it twice.
    EXPECT_EQ(See("Write a comment")->property("text").toString(), QString());
    // The comments are loaded again on the return, so a kept answer that added its own card as
    // well would make two.
    EXPECT_EQ(Find<CommentPanel>()->Cards()->Count(), 1);
}

TEST_F(LateAnswers, AWriteRefusedAfterASwitchIsToldAndGivenBackInItsOrganization)
{
    // `make` sends the write that is going to be refused. `seeGivenBack` runs last, after the
    // refusal has been told.
    struct Write {
        const char* name;
        QString operation;
        std::function<void()> make;
        /// Where the user finds what was given back, once in Green Valley Farm again.
        std::function<void()> seeGivenBack;
    };
    const std::vector<Write> writes{
        {"a comment", "CreateTaskComment",
         [this] {
             OpenTask(108);
             Tap("Comments");
             See("No comments yet.");
             Fill("Write a comment", "Needs two people");
         },
         [this] {
             OpenTask(108);
             Tap("Comments");
             // The draft may be put back a moment after the page has opened, so the field is read
             // until it holds the text.
             WaitUntil("the draft",
                       [this] { return See("Write a comment")->property("text").toString() == "Needs two people"; });
             // The refused comment is in the field only, not among the comments.
             EXPECT_EQ(Find<CommentPanel>()->Cards()->Count(), 0);
         }},
        {"a new task", "CreateTasks",
         [this] {
             Tap("Create Task");
             See("New Task");
             Retype("Mend the vent");
         },
         [] { EXPECT_FALSE(Listed("Mend the vent")); }},
    };
    for (const auto& [name, operation, make, seeGivenBack] : writes) {
        SCOPED_TRACE(name);
        OpenTasks();
        Hold(operation, "No");
        make();
        WaitUntilHeld();
        Tap("Back");
        SwitchOrganization("Hillside Orchard");
        See("Prune the apple trees");
        // The user leaves the task screens meanwhile, and comes back to them in the other organization.
        Tap("Organization");
        See("Cold Store");
        TakeToasts();
        sandbox.Release();
        // The other tests wait for a trace in the app. Here nothing may show yet, so the wait is
        // for the sandbox to have let the answer go.
        WaitUntil("the refusal to come", [this] { return sandbox.HeldCount() == 0; });
        Tap("Tasks");
        See("Prune the apple trees");
        // The refusal has come, but it concerns Green Valley Farm and is not told while the user
        // is in Hillside Orchard.
        EXPECT_EQ(TakeToasts(), QStringList());

        SwitchOrganization("Green Valley Farm");
        // The return to the organization is what brings the refusal up.
        EXPECT_EQ(SeeToast("Request Error"), "The change could not be saved.");
        seeGivenBack();
        QuitApp();
    }
}

TEST_F(LateAnswers, AfterASwitchThatFailsTheTaskListShowsWhatTheBackendKeeps)
{
    // Hillside Orchard's data fails to load once `during` has happened.
    const auto failSwitch = [this](const std::function<void()>& during) {
        // Two requests can be held at once in this test, so the number of each fault is kept to
        // release them one by one and in a chosen order.
        const int load = sandbox.AddFault({.operation = "OrganizationRelatedData", .hold = true, .status = 500});
        Tap("Menu");
        See("Add organization");
        Tap("Hillside Orchard");
        // `during` may begin only when the switch is under way, that is, once it has asked for the
        // new organization's data.
        WaitForRequest("OrganizationRelatedData");
        during();
        // Exactly one request was held by this fault. Its failure comes last, after whatever
        // `during` has let through.
        EXPECT_EQ(sandbox.Release(load), 1);
        SeeToast("Failed to communicate with server");
        // The side menu is still open after the failed switch and would cover the task list.
        Press(Qt::Key_Escape);
        SeeNo("Add organization");
    };

    OpenTasks();
    Tap("Create Task");
    See("New Task");
    const int creation = sandbox.AddFault({.operation = "CreateTasks", .hold = true});
    Retype("Mend the vent");
    WaitUntilHeld();
    Tap("Back");
    // The creation is answered in the middle of the switch, when it is still open which
    // organization the user will end up in.
    failSwitch([&] { EXPECT_EQ(sandbox.Release(creation), 1); });
    SeeToast("Task Created");
    See("Mend the vent");
    // The failed switch has left the user in Green Valley Farm, so the task created there has to
    // be told and listed, as checked above.
    EXPECT_EQ(CurrentOrganizationId(), Testing::Sandbox::SeedId(2, 1));

    // A list that was on its way when the switch began is loaded again.
    const int list = sandbox.AddFault({.operation = "RetrieveTasks", .hold = true});
    Tap("In Progress");
    WaitForRequest("RetrieveTasks");
    failSwitch([&] {
        // The lines are counted instead of searched for, since an earlier drop may be in the log
        // already and would end the wait at once.
        const auto dropped = [this] { return log.Lines().filter("had ended: dropped").size(); };
        const auto before = dropped();
        EXPECT_EQ(sandbox.Release(list), 1);
        WaitUntil("the list's answer to be dropped", [&] { return dropped() > before; });
    });
    // The only answer to the first request was dropped, so these tasks can be on screen only
    // because the list was asked for again.
    See("Inspect the tomato rows");
    See("Review the climate settings");
}

TEST_F(LateAnswers, FindingsStillLoadingWhenTheOrganizationChangesInARNeverArrive)
{
    StartSignedIn();
    EnterAR();
    Scan(1);
    Tap("Field Inspection");
    See("Inspect the tomato rows");
    // Set once the list of tasks is shown, because that list comes from the same operation and
    // would be held in place of the findings.
    Hold("RetrieveTasks");
    Tap("Inspect the tomato rows");
    WaitUntilHeld();
    SwitchOrganization("Hillside Orchard");
    const auto markers = [] {
        // The manager is gone if the switch has closed the AR scene. That counts as no markers,
        // and the check does not touch a missing object.
        const auto* manager = Find<InspectionMarkerManager>();
        return manager
            ? std::ranges::count_if(manager->Spawner().SpawnedMarkers(),
                                    [](const auto& object) { return object && object->IsActiveInHierarchy(); })
            : 0;
    };

    EXPECT_EQ(Release([&] { return markers() > 0; }), QStringList());
    EXPECT_EQ(markers(), 0);
    // The findings must not have slipped into the list of tasks either, where they would show up
    // in the wrong organization without any marker.
    EXPECT_TRUE(std::ranges::none_of(Data().TaskRelatedData.Tasks.Items,
                                     [](const TaskData& task) { return task.Id == 102 || task.Id == 103; }));
}

} // namespace
} // namespace Tillora
