/*
 * Makes the loading of a list fail and checks that the screen tells the failure and shows nothing
 * that only a loaded or an empty list could justify. Each screen is a row of `Loads`, and one
 * parameterized test runs every row: `open` reaches the screen, the fault is added, `load` asks
 * for the list, and then the texts are compared. The fault comes between the two steps so that
 * earlier requests are answered as usual.
 */
#include "engine/json/Describe.h"
#include "features/ar/pictures/TrackingImagesManager.h"
#include "journeys/faults/Cases.h"
#include "journeys/support/ARJourney.h"

namespace Testing {
namespace {

/// A screen that fills a list from the backend.
struct ListLoad {
    using Step = std::function<void(ARJourney&)>;

    // Becomes part of the test's name, so it has to be unique in the table and may hold only
    // letters, digits and underscores.
    const char* name;
    QString operation;
    /// The calls of it that fail.
    int count = 1;
    /// Reaches the screen just before the load.
    Step open;
    // The fault is already set when this runs. A call of the same operation that `open` left under
    // way would use the fault up in its place, so `open` has to wait for such calls.
    Step load;
    /// What the screen says once the load failed.
    QStringList failures;
    /// What it would claim of a list that has data.
    QStringList claims;
    /// A lost connection is told as it always was: by the no-internet popup, with its retry.
    bool refusalsOnly = false;
};

// GoogleTest finds this by the argument's type and prints the row's name in its messages instead
// of the bytes of the struct.
void PrintTo(const ListLoad& load, std::ostream* out)
{
    *out << load.name;
}

// With `Refused` the backend answers, with an error; with `Dropped` the connection is lost and no
// answer comes.
enum class Fault { Refused, Dropped };
// EveryFault() goes through the described enumerators, so one that is missing here would get no
// cases, and nothing would tell.
BOOST_DESCRIBE_ENUM(Fault, Refused, Dropped)

void OpenTasks(ARJourney& journey)
{
    journey.Tap("Tasks");
    journey.See("Create Task");
    // The board asks for tasks as it opens. Waiting for it keeps the fault of "StatusTab" for the
    // request of the tab.
    journey.WaitUntilLoaded();
}

void OpenGreenhouse(ARJourney& journey)
{
    journey.StartSignedIn();
    journey.Tap("Tomato Greenhouse");
    journey.See("Facility name");
    journey.WaitUntilLoaded();
}

void OpenMainHall(ARJourney& journey)
{
    OpenGreenhouse(journey);
    journey.Tap("Main Hall");
}

void ScanMainHall(ARJourney& journey)
{
    journey.StartSignedIn();
    journey.EnterAR();
    journey.Scan(1);
}

// Has to pass under a fault too: two rows call it from `load`, when the request for positions is
// already bound to fail.
void OpenModel(ARJourney& journey)
{
    journey.WaitUntil("the anchors' pictures",
                      [] { return Journey::Find<Tillora::TrackingImagesManager>()->AreAllDownloadsFinished(); });
    journey.Tap("Show model of Main Hall");
    // The two panels are filled separately and in no fixed order, so both lines have to be in the
    // log before a panel is opened.
    journey.WaitUntil("the markers", [&] {
        return journey.log.Contains("Populated sensors panel") && journey.log.Contains("Populated tasks panel");
    });
    journey.WaitUntilLoaded();
}

// `failures` are all awaited, and none of `claims` may be on screen. Claims are of two kinds: what
// the screen says of an empty list, such as "No Tasks Found", and what a half-loaded list would
// show, such as the sensor "Climate North".
const std::vector<ListLoad> Loads{
    {
        .name = "FacilitiesAfterASwitch",
        .operation = "Projects",
        .count = 2, // the switch asks for them, and so does the page
        .open =
            [](ARJourney& journey) {
                journey.StartSignedIn();
                // The facilities of the first organization are on screen before the fault is
                // added, so both of its failing calls are left for the switch.
                journey.See("Tomato Greenhouse");
            },
        .load = [](ARJourney& journey) { journey.SwitchOrganization("Hillside Orchard"); },
        .failures = {"The facilities could not be loaded."},
        .claims = {"List is empty", "No projects found."},
    },
    {
        // Nor offers to create one as if there were none to join.
        .name = "PublicOrganizations",
        .operation = "GetPublicOrganizations",
        .open =
            [](ARJourney& journey) {
                journey.StartSignedIn("newcomer");
                journey.See("Join an organization");
            },
        .load = [](ARJourney& journey) { journey.Tap("Join an organization"); },
        .failures = {"The public organizations could not be loaded."},
        .claims = {"List is empty", "No available public organizations found."},
    },
    {
        .name = "TaskBoard",
        .operation = "DashboardPage",
        .open = [](ARJourney& journey) { journey.StartSignedIn(); },
        .load = [](ARJourney& journey) { journey.Tap("Tasks"); },
        .failures = {"Today's tasks could not be loaded.", "The tasks could not be loaded."},
        .claims = {"List is empty"},
        .refusalsOnly = true,
    },
    {
        .name = "StatusTab",
        .operation = "RetrieveTasks",
        .open =
            [](ARJourney& journey) {
                journey.StartSignedIn();
                OpenTasks(journey);
            },
        .load = [](ARJourney& journey) { journey.Tap("To Do"); },
        .failures = {"The tasks could not be loaded."},
        .claims = {"No tasks found with the selected filter criteria."},
    },
    {
        .name = "WorkersDay",
        .operation = "RetrieveTasks",
        .open = [](ARJourney& journey) { journey.StartWorkerViewMode(); },
        // The dashboard loads the day's tasks as it opens.
        .load =
            [](ARJourney& journey) {
                journey.Tap("Tomato Greenhouse");
                journey.Tap("Today's tasks");
            },
        .failures = {"Today's tasks could not be loaded."},
        .claims = {"You have no tasks assigned for today."},
    },
    {
        .name = "FieldInspection",
        .operation = "RetrieveTasks",
        .open = OpenMainHall,
        .load = [](ARJourney& journey) { journey.Tap("Field Inspection"); },
        .failures = {"The inspection tasks could not be loaded."},
        .claims = {"No Tasks Found"},
    },
    {
        // A finding's details: without them its parent would be missing, or count too few.
        .name = "FindingDetails",
        .operation = "Task",
        .open = OpenMainHall,
        .load = [](ARJourney& journey) { journey.Tap("Field Inspection"); },
        .failures = {"The inspection tasks could not be loaded."},
        .claims = {"No Tasks Found", "Inspect the tomato rows"},
    },
    {
        .name = "SensorPlacement",
        .operation = "RetrieveSceneObjects",
        .open = OpenMainHall,
        .load = [](ARJourney& journey) { journey.Tap("Sensor Placement"); },
        .failures = {"The sensor positions could not be loaded."},
        // Nor offers a sensor to be placed in AR, as if it had no place yet.
        .claims = {"Not Placed", "Climate North", "No Sensors Found"},
    },
    {
        .name = "FindingsInAR",
        .operation = "RetrieveTasks",
        .open =
            [](ARJourney& journey) {
                ScanMainHall(journey);
                journey.Tap("Field Inspection");
                // The list of tasks and the findings of one task come from the same operation. The
                // list has to be shown first, or its load would take the fault meant for the
                // findings.
                journey.See("Inspect the tomato rows");
            },
        .load = [](ARJourney& journey) { journey.Tap("Inspect the tomato rows"); },
        .failures = {"The findings of this space could not be loaded."},
        .claims = {},
    },
    {
        .name = "SensorsInTheModel",
        .operation = "RetrieveSceneObjects",
        .open = OpenGreenhouse,
        .load =
            [](ARJourney& journey) {
                // The model is opened with the fault in place, since it fetches the positions
                // while opening and not when the panel is tapped.
                OpenModel(journey);
                journey.Tap("Sensors");
            },
        .failures = {"The sensor positions could not be loaded."},
        .claims = {"No sensors with positions"},
    },
    {
        .name = "TasksInTheModel",
        .operation = "RetrieveTasks",
        .open = OpenGreenhouse,
        .load =
            [](ARJourney& journey) {
                // As with the sensors, the failing request is sent while the model opens; the tap
                // only shows the panel.
                OpenModel(journey);
                journey.Tap("Tasks");
            },
        .failures = {"The task positions could not be loaded."},
        .claims = {"No tasks with positions"},
    },
};

class FailedLoads : public ARJourney, public testing::WithParamInterface<std::tuple<ListLoad, Fault>> {};

/// The screen says that its load failed, and never that the list is empty, nor what the list would hold.
TEST_P(FailedLoads, TellTheFailureAndClaimNothing)
{
    const auto& [load, fault] = GetParam();
    load.open(*this);
    // Both faults fail the same number of calls and differ only in how.
    if (fault == Fault::Dropped)
        sandbox.AddFault({.operation = load.operation, .count = load.count, .drop = true});
    else
        sandbox.AddFault({.operation = load.operation, .count = load.count, .error = "The backend is down"});
    load.load(*this);

    // See() waits for each text, so messages that come one after the other, as the two of the task
    // board may, are all found.
    for (const QString& failure : load.failures)
        See(failure);
    // The claims are checked only after loading has ended: a list that is still loading does not
    // say yet that it is empty, and SeeNo() would pass too early.
    WaitUntilLoaded();
    // Gives names such as "failed-load-TaskBoard-Refused", so no case overwrites the picture of
    // another.
    Screenshot(QString("failed-load-%1-%2").arg(load.name, Engine::EnumName(fault)));
    for (const QString& claim : load.claims)
        SeeNo(claim);
    TakeToasts();
}

// The eleven rows with two faults each give 22 cases, less the dropped connection for "TaskBoard",
// the one row with `refusalsOnly`: 21. The template arguments are written out because they cannot
// be deduced through the lambda, which still has to be converted to std::function.
INSTANTIATE_TEST_SUITE_P(Screens, FailedLoads,
                         testing::ValuesIn(EveryFault<Fault, ListLoad>(Loads,
                                                                       [](const ListLoad& load, Fault fault) {
                                                                           return !load.refusalsOnly
                                                                               || fault == Fault::Refused;
                                                                       })),
                         CaseName());

} // namespace
} // namespace Testing
