/*
 * Lets the backend turn down a load or a save and checks what the user is told, what stays on
 * screen and, for most loads, that the next try works. A refusal is either a real change, made
 * through the sandbox as another user, or a fault planted on one operation. The order matters in
 * each test: the page is opened while all is well, then the refusal is set up, and only then is
 * the tap made that runs into it. The parameterized suites share the Refusals fixture and take
 * their rows from small structs of texts and steps.
 */
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "engine/json/Describe.h"
#include "journeys/faults/Cases.h"
#include "journeys/support/Journey.h"

namespace Testing {
namespace {

using namespace Tillora;

// The first number of a seed id tells the kind of record: below, 1 is used for users, 2 for
// organizations and 3 for facilities.
const QString GreenValley = Sandbox::SeedId(2, 1);
const QString HillsideOrchard = Sandbox::SeedId(2, 2);

/// How the backend turns a load down. `Deleted` is a colleague's deletion on another phone, a minute before.
/// `RefusedToAMember` refuses the record itself, also with a renewed token, to a user who is still a member.
enum class Refusal { Deleted, Unavailable, Refused, RefusedToAMember };
// The names of the test cases come from these enumerators, so a new one has to be added to both
// lists.
BOOST_DESCRIBE_ENUM(Refusal, Deleted, Unavailable, Refused, RefusedToAMember)

Sandbox::Fault FaultOn(const QString& operation, Refusal refusal)
{
    // 503 is HTTP's Service Unavailable: the request fails as a whole, without an error message
    // from the backend.
    if (refusal == Refusal::Unavailable)
        return {.operation = operation, .status = 503};
    // Two refusals are needed because the app asks again with a renewed token. With one, the
    // second request would succeed and the user would never see the failure.
    if (refusal == Refusal::RefusedToAMember)
        return {.operation = operation, .count = 2, .error = "Not for you", .errorCode = "Forbidden"};
    // Refused ends here, and so would Deleted, which is no fault at all. Callers either handle
    // Deleted before this call or leave it out of their cases.
    return {.operation = operation, .error = "No"};
}

class Refusals : public Journey {
public:
    void OpenTasks()
    {
        StartSignedIn();
        See("Tomato Greenhouse");
        OpenTaskBoard();
    }

    void DeleteAsTheOwner(quint64 taskId)
    {
        // The mutation runs in the owner's session, not through the app under test, so the app
        // still shows the card of a task that no longer exists.
        sandbox.As("owner", GreenValley,
                   QString("mutation { deleteTask(filter: {taskID: %1}, softDelete: false) }").arg(taskId));
    }
};

/// A card that opens a task: on the board, or among a task's subtasks.
struct TaskCard {
    const char* name;
    quint64 task;
    QString title;
    // Takes the fixture as an argument because the rows are built before any test object exists.
    std::function<void(Refusals&)> open;
};

// GoogleTest finds this by its name and prints the row's short name in messages, where it would
// otherwise dump the struct's bytes.
void PrintTo(const TaskCard& card, std::ostream* out)
{
    *out << card.name;
}

class RefusedTaskCards : public Refusals, public testing::WithParamInterface<std::tuple<TaskCard, Refusal>> {
public:
    // Static, so that the rows below can point to it without a fixture at hand.
    static void OpenBoard(Refusals& journey) { journey.OpenTasks(); }

    static void OpenSubtasks(Refusals& journey)
    {
        journey.OpenTasks();
        // Task 101 is the parent under whose subtasks the card of task 102 is found.
        journey.OpenTask(101);
        journey.Tap("Subtasks");
    }
};

// A deleted task loses its card after the toast. With any other refusal the card has to stay,
// because the user can simply tap it again.
TEST_P(RefusedTaskCards, AreToldAndACardOfADeletedTaskGoes)
{
    const auto& [card, refusal] = GetParam();
    card.open(*this);
    See(card.title);

    if (refusal == Refusal::Deleted) {
        DeleteAsTheOwner(card.task);
        Tap(card.title);
        EXPECT_EQ(SeeToast("Request Error"), "The task has been deleted.");
        WaitUntilLoaded();
        SeeNo(card.title);
        return;
    }
    // Planted only now that the card is on screen, so that it meets the load started by the tap
    // and not an earlier one.
    sandbox.AddFault(FaultOn("Task", refusal));
    Tap(card.title);
    EXPECT_EQ(SeeToast("Request Error"), "The task could not be loaded.");
    WaitUntilLoaded();
    // The fault is used up by the first tap, so the same card now opens its task, for example Task
    // #108 from the board.
    Tap(card.title);
    See(QString("Task #%1").arg(card.task));
}

// Two cards against four refusals make eight cases.
INSTANTIATE_TEST_SUITE_P(Journey, RefusedTaskCards,
                         testing::ValuesIn(EveryFault<Refusal, TaskCard>({
                             {"OnTheBoard", 108, "Review the climate settings", &RefusedTaskCards::OpenBoard},
                             {"AmongSubtasks", 102, "Aphids on bench 2", &RefusedTaskCards::OpenSubtasks},
                         })),
                         CaseName());

class RefusedFacilityCards : public Refusals, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedFacilityCards, AreToldAndACardOfADeletedFacilityGoes)
{
    StartSignedIn();
    See("North Field");
    WaitUntilLoaded();

    if (GetParam() == Refusal::Deleted) {
        // This id belongs to North Field, the card tapped next. The two have to be changed
        // together.
        sandbox.As("owner", GreenValley,
                   QString("mutation { deleteProject(filter: {projectID: \"%1\"}) }").arg(Sandbox::SeedId(3, 3)));
        Tap("North Field");
        EXPECT_EQ(SeeToast("Request Error"), "The facility has been deleted.");
        WaitUntilLoaded();
        SeeNo("North Field");
        // Only the deleted facility's card may go, not the list around it.
        See("Tomato Greenhouse");
        return;
    }
    sandbox.AddFault(FaultOn("ProjectDashboard", GetParam()));
    Tap("North Field");
    EXPECT_EQ(SeeToast("Request Error"), "The facility could not be loaded.");
    WaitUntilLoaded();
    Tap("North Field");
    See("Facility name");
}

INSTANTIATE_TEST_SUITE_P(Journey, RefusedFacilityCards,
                         testing::Values(Refusal::Deleted, Refusal::Unavailable, Refusal::Refused,
                                         Refusal::RefusedToAMember),
                         [](const auto& info) { return Engine::EnumName(info.param).toStdString(); });

/// How a user stops being a member of the organization he is working in, on a colleague's phone.
struct LostMembership {
    const char* name;
    QString login;
    QString organization;
    /// Into the organization that is lost.
    std::function<void(Refusals&)> open;
    // Runs after `open`, so the app still believes in the membership when the tap is made.
    std::function<void(Refusals&)> lose;
    /// What the user taps then, which the backend refuses, also with a renewed token.
    QString tap;
    /// What the user sees next.
    QString next;
};

void PrintTo(const LostMembership& row, std::ostream* out)
{
    *out << row.name;
}

class LostMemberships : public Refusals, public testing::WithParamInterface<LostMembership> {};

// Losing a membership has to end like leaving the organization: one toast, then whatever the user
// has left. The worker is offered to join an organization, while the owner, taken off the orchard,
// lands back on the farm.
TEST_P(LostMemberships, AreToldAndTheUserGoesOnAsAfterLeaving)
{
    const LostMembership& row = GetParam();
    StartSignedIn(row.login);
    row.open(*this);
    row.lose(*this);

    Tap(row.tap);
    EXPECT_EQ(SeeToast("Request Error"), "You are no longer a member of " + row.organization + ".");
    See(row.next);
    WaitUntilLoaded();
    // The toast above has already been taken, so anything left here would be a second message
    // about the same loss.
    EXPECT_EQ(TakeToasts(), QStringList());
    for (const auto& organization : Data().organizations)
        EXPECT_NE(organization->Name, row.organization);
    // The current organization may be null when the user has none left, so it is tested before its
    // name is read.
    EXPECT_FALSE(Data().currentOrganization && Data().currentOrganization->Name == row.organization);
}

/// `by`, on a phone of their own, takes `user` off `organization`.
void RemoveMember(Refusals& journey, const char* by, const QString& organization, const QString& user)
{
    // The removal is made within `organization`, so `by` has to be a user who may remove members
    // there: the owner on the farm, priya in the orchard.
    journey.sandbox.As(by, organization,
                       QString("mutation { removeUserFromOrganization(idOfUserToRemove: \"%1\") }").arg(user));
}

const LostMembership Losses[] = {
    {
        .name = "TakenOffTheFarm",
        .login = "worker",
        .organization = "Green Valley Farm",
        .open = [](Refusals& journey) { journey.See("Tomato Greenhouse"); },
        .lose = [](Refusals& journey) { RemoveMember(journey, "owner", GreenValley, Sandbox::SeedId(1, 2)); },
        .tap = "Tomato Greenhouse",
        .next = "Join an organization",
    },
    {
        .name = "TheFarmDeleted",
        .login = "worker",
        .organization = "Green Valley Farm",
        .open = [](Refusals& journey) { journey.See("Tomato Greenhouse"); },
        .lose =
            [](Refusals& journey) {
                journey.sandbox.As(
                    "owner", GreenValley,
                    QString("mutation { deleteOrganization(idOfOrganization: \"%1\") }").arg(GreenValley));
            },
        .tap = "Tomato Greenhouse",
        .next = "Join an organization",
    },
    {
        .name = "TakenOffTheOrchard",
        .login = "owner",
        .organization = "Hillside Orchard",
        .open =
            [](Refusals& journey) {
                // The first organization has to be on screen before the switch, as sign-in lands
                // there.
                journey.See("Tomato Greenhouse");
                journey.SwitchOrganization("Hillside Orchard");
                journey.See("Cold Store");
            },
        .lose = [](Refusals& journey) { RemoveMember(journey, "priya", HillsideOrchard, Sandbox::SeedId(1, 1)); },
        .tap = "Cold Store",
        .next = "Tomato Greenhouse",
    },
};

INSTANTIATE_TEST_SUITE_P(Journey, LostMemberships, testing::ValuesIn(Losses),
                         [](const auto& info) { return std::string(info.param.name); });

// Being refused one record is not the loss of a membership. The same Forbidden answer must leave
// the user in the organization, with both organizations still listed and the old name kept.
TEST_F(Refusals, ASaveOfTheOrganizationRefusedToAMemberIsTold)
{
    StartSignedIn();
    See("Tomato Greenhouse");
    Tap("Edit organization");
    Fill("Organization name", "Golden Valley");
    sandbox.AddFault(FaultOn("UpdateOrganization", Refusal::RefusedToAMember));
    Tap("Save changes");
    // The plain update tells the backend's message.
    EXPECT_TRUE(SeeToast("Request Error").contains("Not for you"));
    // The form stays open after the refusal, so the user can try again.
    See("Save changes");
    WaitUntilLoaded();
    EXPECT_EQ(TakeToasts(), QStringList());
    EXPECT_EQ(Data().currentOrganization->Name, "Green Valley Farm");
    EXPECT_EQ(Data().organizations.size(), 2u);
}

/// A tab of the task page whose list is refused says so in the list's place, and never that there is nothing.
struct RefusedTab {
    // Serves as the case's name, as the label of the tab to tap and as part of the screenshot's
    // name, so it has to match the text on screen.
    const char* name;
    QString operation;
    QString failure;
    QString empty;
    QString shown;
};

void PrintTo(const RefusedTab& tab, std::ostream* out)
{
    *out << tab.name;
}

class RefusedTabs : public Refusals, public testing::WithParamInterface<std::tuple<RefusedTab, Refusal>> {};

// The failure stands where the list would be and no toast repeats it. The text for an empty list
// must not appear, since it would claim that there are no comments or attachments.
TEST_P(RefusedTabs, TellTheFailureInTheirPlace)
{
    const auto& [tab, refusal] = GetParam();
    OpenTasks();
    OpenTask(101);
    sandbox.AddFault(FaultOn(tab.operation, refusal));
    Tap(tab.name);
    See(tab.failure);
    SeeNo(tab.empty);
    EXPECT_EQ(TakeToasts(), QStringList());
    // One picture for each tab is enough; Comments gives task-comments-refused.
    if (refusal == Refusal::Refused)
        Screenshot(QString("task-%1-refused").arg(tab.name).toLower());

    // Leaving the task and opening it again makes the tab load anew. The fault is spent by then,
    // so the list replaces the failure.
    Tap("Back");
    OpenTask(101);
    Tap(tab.name);
    See(tab.shown);
    SeeNo(tab.failure);
}

// Deleted is filtered out because FaultOn has no fault of its own for it. Two tabs with three
// refusals leave six cases.
INSTANTIATE_TEST_SUITE_P(Journey, RefusedTabs,
                         testing::ValuesIn(EveryFault<Refusal, RefusedTab>(
                             {
                                 {"Comments", "RetrieveTaskComment", "The comments could not be loaded.",
                                  "No comments yet.", "about *"},
                                 {"Attachments", "RetrieveAttachments", "The attachments could not be loaded.",
                                  "No attachments yet.", "Hold an attachment to download or delete it."},
                             },
                             [](const RefusedTab&, Refusal refusal) { return refusal != Refusal::Deleted; })),
                         CaseName());

} // namespace
} // namespace Testing
