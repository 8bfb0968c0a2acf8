/*
 * Checks edits that a card shows at once, before the backend has agreed, and that then fail. Each
 * row of Edits knows how to open its page, how to make the edit and how to read the card back as
 * one string. The single test compares three such readings: before the edit, while the request is
 * held, and after the failure has been told. The card must return to the first reading, except for
 * typed text after a lost connection, which stays so that the user can send it again.
 */
#include "core/EventBus.h"
#include "engine/json/Describe.h"
#include "features/ar/inspection/finding/InspectionMediaGallery.h"
#include "features/facilities/dashboard/FacilityDashboardLogic.h"
#include "features/tasks/comments/CommentCardLogic.h"
#include "features/tasks/comments/CommentPanel.h"
#include "features/tasks/steps/StepManagerUI.h"
#include "features/tasks/steps/TaskStepCardLogic.h"
#include "features/tasks/worker/WorkerRows.h"
#include "features/tasks/worker/WorkerTaskPannel.h"
#include "journeys/faults/Action.h"
#include "journeys/faults/Cases.h"

namespace Testing {
namespace {

using namespace Tillora;

/// An edit that its card shows before the backend has answered.
struct ShownEdit {
    const char* name;
    QString operation;
    Action::Step open;
    Action::Step edit;
    /// What the card shows of the value edited.
    std::function<QString()> shown;
    /// The title of the toast that tells the failure.
    QString told = "Request Error";
    /// What the user types stays after a lost connection, to be sent again.
    bool typed = false;
};

void PrintTo(const ShownEdit& edit, std::ostream* out)
{
    *out << edit.name;
}

/// `RefusedToAMember` refuses the record itself, also with a renewed token, to a user who is still a member.
enum class Failure { Refused, Lost, RefusedToAMember };
// The names given here end up in the screenshots' names, so both lists have to be kept the same.
BOOST_DESCRIBE_ENUM(Failure, Refused, Lost, RefusedToAMember)

const Action& ActionNamed(std::string_view name)
{
    // Built once and kept for the whole run, so the references handed out stay valid.
    static const auto all = [] {
        auto actions = TaskActions();
        std::ranges::move(ARActions(), std::back_inserter(actions));
        return actions;
    }();
    // The search result is dereferenced as it is, so the name has to be that of an existing task
    // or AR action.
    return *std::ranges::find(all, name, &Action::name);
}

void OpenTask(ARJourney& journey, quint64 taskId)
{
    journey.StartSignedIn();
    journey.Tap("Tasks");
    journey.See("Create Task");
    journey.WaitUntilLoaded();
    // The task is asked for by an event and not by a tap, so its card need not be in view on the
    // board. The board has to be loaded first, because the overlay would still cover the page.
    Bus().TaskEvents.OnTaskDetailsRequest.Raise(taskId);
    journey.See(QString("Task #%1").arg(taskId));
}

/// The checklist of the open task: its header, and each step's tick and text.
QString ShownSteps()
{
    // A list of two steps with the first one ticked reads "1 of 2 done | [x] First | [ ] Second".
    // The header is part of the string so that a tick which is taken back while its count is not
    // still shows up as a difference.
    auto* steps = Journey::Find<StepManagerUI>();
    QStringList shown{QString("%1 of %2 done")
                          .arg(steps->property("completedCount").toInt())
                          .arg(steps->property("stepCount").toInt())};
    for (const auto* card : steps->Cards()->All<TaskStepCardLogic>())
        shown << (card->isCompleted ? "[x] " : "[ ] ") + card->taskStepContent->Text();
    return shown.join(" | ");
}

/// The worker's card of the pump service: its status, and the ticks of its steps.
QString ShownPumpService()
{
    // The card is picked by its task's id, since a worker may have several cards on the page.
    auto* card = Journey::Find<WorkerTaskPannel>()->Cards()->Find<WorkerTaskCard>(
        [](const WorkerTaskCard& shown) { return shown.TaskId() == 104; });
    QStringList shown{card->property("statusText").toString()};
    for (const auto* step : card->StepCards()->All<WorkerStepsCardLogic>())
        shown << (step->isCompleted ? "[x] " : "[ ] ") + step->stepsText;
    return shown.join(" | ");
}

void OpenPumpService(ARJourney& journey)
{
    // Only the opening step of that action is borrowed, to reach the worker's page; its status
    // change is not made.
    ActionNamed("ChangeStatus").open(journey);
    journey.Tap("Service the irrigation pump");
    // The steps have to be visible before they can be ticked or read back.
    journey.See("Isolate the motor");
}

// Used both to wait for the comment and to find the field to fill, so it has to equal the seeded
// text to the letter.
const QString OwnComment = "Please look closely at bench 2: the traps there were full last week.";

QString ShownComments()
{
    QStringList shown;
    for (const auto* card : Journey::Find<CommentPanel>()->Cards()->All<CommentCardLogic>())
        shown << card->commentContent->Input()->Text();
    return shown.join(" | ");
}

/// The finding's photos that the strip shows.
QString ShownPhotos()
{
    QStringList shown;
    for (const auto* photo : Journey::Find<InspectionMediaGallery>()->Items()->All<InspectionMediaItem>()) {
        // A photo can be hidden by deactivating its node while its item still exists. Counting
        // such an item would make the removal look as if it had not been shown.
        if (photo->GetNode()->IsActiveInHierarchy())
            shown << photo->Name();
    }
    return shown.join(" | ");
}

void OpenGreenhouse(ARJourney& journey)
{
    journey.StartSignedIn();
    journey.Tap("Tomato Greenhouse");
    journey.See("Facility name");
}

/// The text of one of the facility page's inputs, such as "facilityText".
std::function<QString()> ShownOnFacility(const char* input)
{
    // Only the pointer is captured, so the name must outlive the function, as a string literal
    // does. The page is looked up on each call, which gives the text at that moment.
    return [input] {
        const auto* page = Journey::Find<FacilityDashboardLogic>();
        return page->property(input).value<Engine::InputField*>()->Text();
    };
}

// Rows that leave out `told` and `typed` expect the Request Error toast and a value that goes back
// after any failure. Ticks, the status and the photo are not typed, so they go back even when the
// connection was lost.
const ShownEdit Edits[] = {
    {.name = "StepTick",
     .operation = "UpdateTaskStep",
     .open = [](ARJourney& journey) { OpenTask(journey, 108); },
     .edit = [](Journey& journey) { journey.Tap("Done: Adjust the vent schedule"); },
     .shown = ShownSteps},
    {.name = "StepText",
     .operation = "UpdateTaskStep",
     .open = [](ARJourney& journey) { OpenTask(journey, 108); },
     .edit = [](Journey& journey) { journey.Fill("Adjust the vent schedule", "Close the vents at dusk"); },
     .shown = ShownSteps,
     .typed = true},
    {.name = "WorkerStatus",
     .operation = "UpdateTask",
     .open = OpenPumpService,
     .edit =
         [](Journey& journey) {
             journey.Tap("Status of Service the irrigation pump");
             journey.Tap("In Progress");
         },
     .shown = ShownPumpService,
     .told = "Update Failed"},
    {.name = "WorkerStepTick",
     .operation = "UpdateTaskStep",
     .open = OpenPumpService,
     .edit = [](Journey& journey) { journey.Tap("Isolate the motor"); },
     .shown = ShownPumpService,
     .told = "Update Failed"},
    {.name = "OwnComment",
     .operation = "UpdateTaskComment",
     .open =
         [](ARJourney& journey) {
             OpenTask(journey, 101);
             journey.Tap("Comments");
             journey.See(OwnComment);
         },
     .edit = [](Journey& journey) { journey.Fill(OwnComment, "Bench 2 is clear now."); },
     .shown = ShownComments,
     .typed = true},
    {.name = "FindingPhoto",
     .operation = "DeleteTaskAttachment",
     .open =
         [](ARJourney& journey) {
             // The photo must be completely added before the test begins, as only a stored
             // attachment can be deleted. That is why the other action is played through to its
             // done step.
             const Action& photo = ActionNamed("AddFindingPhoto");
             photo.open(journey);
             photo.start(journey);
             photo.seeDone(journey);
         },
     .edit = [](Journey& journey) { journey.Tap("Remove photo"); },
     .shown = ShownPhotos},
    {.name = "FacilityName",
     .operation = "UpdateProject",
     .open = OpenGreenhouse,
     .edit = [](Journey& journey) { journey.Fill("Facility name", "Glasshouse"); },
     .shown = ShownOnFacility("facilityText"),
     .typed = true},
    {.name = "FacilityDescription",
     .operation = "UpdateProject",
     .open = OpenGreenhouse,
     .edit = [](Journey& journey) { journey.Fill("Facility description", "Vines on wires"); },
     .shown = ShownOnFacility("descriptionText"),
     .typed = true},
};

class ShownEdits : public ARJourney, public testing::WithParamInterface<std::tuple<ShownEdit, Failure>> {};

// The readings are only comparable if nothing else changes the card, so the page is fully loaded
// before the first one is taken.
TEST_P(ShownEdits, ShowWhatTheBackendKeepsAfterAFailure)
{
    const auto& [edit, failure] = GetParam();
    edit.open(*this);
    WaitUntilLoaded();
    const QString stored = edit.shown();

    const bool forbidden = failure == Failure::RefusedToAMember;
    // Holding the answer keeps the moment open in which the edit is shown but not yet decided.
    // Forbidden needs two refusals, because the request is repeated with a renewed token.
    sandbox.AddFault({.operation = edit.operation,
                      .count = forbidden ? 2 : 1,
                      .hold = true,
                      .drop = failure == Failure::Lost,
                      .error = failure == Failure::Lost ? "" : "No",
                      .errorCode = forbidden ? "Forbidden" : "Internal"});
    edit.edit(*this);
    WaitUntil("the request to be held", [this] { return sandbox.HeldCount() > 0; });
    const QString edited = edit.shown();
    // Without this, an editor that showed nothing before the answer would pass the comparison
    // below, as its card would never have changed.
    ASSERT_NE(edited, stored);
    sandbox.Release();
    // The toast marks that the failure has been handled; reading the card any earlier could still
    // find the edited value.
    SeeToast(edit.told);
    const bool staysToBeSent = edit.typed && failure == Failure::Lost;
    // The StepText row keeps "Close the vents at dusk" when the connection is lost, but shows
    // "Adjust the vent schedule" again when the edit is refused.
    EXPECT_EQ(edit.shown(), staysToBeSent ? edited : stored);
    Screenshot(QString("shown-edit-%1-%2").arg(edit.name, Engine::EnumName(failure)));
    // The card still holds the edited text here, so the edit below would not find the old text it
    // looks for.
    if (staysToBeSent)
        return;

    // The editor goes on working: the same edit is sent again.
    const std::size_t sent = sandbox.Requests(edit.operation).size();
    edit.edit(*this);
    // One request more than before is awaited, since the failed ones are already in the sandbox's
    // record.
    WaitForRequest(edit.operation, sent + 1);
}

// Eight edits with three failures each make 24 cases.
INSTANTIATE_TEST_SUITE_P(EveryEditor, ShownEdits,
                         testing::ValuesIn(EveryFault<Failure>(std::vector(std::begin(Edits), std::end(Edits)))),
                         CaseName());

} // namespace
} // namespace Testing
