#include "engine/json/Describe.h"
#include "journeys/support/Journey.h"

namespace Testing {
namespace {

/// A screen that fills a list from the backend.
struct ListLoad {
    using Step = std::function<void(Journey&)>;

    const char* name;
    QString operation;
    /// The calls of it that fail.
    int count = 1;
    /// Reaches the screen just before the load.
    Step open;
    Step load;
    /// What the screen says once the load failed.
    QStringList failures;
    /// What it would claim of a list that has data.
    QStringList claims;
    /// A lost connection is told as it always was: by the no-internet popup, with its retry.
    bool refusalsOnly = false;
};

void PrintTo(const ListLoad& load, std::ostream* out)
{
    *out << load.name;
}

enum class Fault { Refused, Dropped };
BOOST_DESCRIBE_ENUM(Fault, Refused, Dropped)

void OpenTasks(Journey& journey)
{
    journey.Tap("Tasks");
    journey.See("Create Task");
    journey.WaitUntilLoaded();
}

void OpenMainHall(Journey& journey)
{
    journey.StartSignedIn();
    journey.Tap("Tomato Greenhouse");
    journey.See("Facility name");
    journey.WaitUntilLoaded();
    journey.Tap("Main Hall");
}

const std::vector<ListLoad> Loads{
    {
        .name = "FacilitiesAfterASwitch",
        .operation = "Projects",
        .count = 2, // the switch asks for them, and so does the page
        .open =
            [](Journey& journey) {
                journey.StartSignedIn();
                journey.See("Tomato Greenhouse");
            },
        .load =
            [](Journey& journey) {
                journey.Tap("Menu");
                journey.Tap("Hillside Orchard");
                journey.SeeNo("Add organization");
            },
        .failures = {"The facilities could not be loaded."},
        .claims = {"List is empty", "No projects found."},
    },
    {
        .name = "TaskBoard",
        .operation = "DashboardPage",
        .open = [](Journey& journey) { journey.StartSignedIn(); },
        .load = [](Journey& journey) { journey.Tap("Tasks"); },
        .failures = {"Today's tasks could not be loaded.", "The tasks could not be loaded."},
        .claims = {"List is empty"},
        .refusalsOnly = true,
    },
    {
        .name = "StatusTab",
        .operation = "RetrieveTasks",
        .open =
            [](Journey& journey) {
                journey.StartSignedIn();
                OpenTasks(journey);
            },
        .load = [](Journey& journey) { journey.Tap("To Do"); },
        .failures = {"The tasks could not be loaded."},
        .claims = {"No tasks found with the selected filter criteria."},
    },
    {
        .name = "FieldInspection",
        .operation = "RetrieveTasks",
        .open = OpenMainHall,
        .load = [](Journey& journey) { journey.Tap("Field Inspection"); },
        .failures = {"The inspection tasks could not be loaded."},
        .claims = {"No Tasks Found"},
    },
    {
        .name = "SensorPlacement",
        .operation = "RetrieveSceneObjects",
        .open = OpenMainHall,
        .load = [](Journey& journey) { journey.Tap("Sensor Placement"); },
        .failures = {"The sensor positions could not be loaded."},
        .claims = {"Not Placed", "No Sensors Found"},
    },
};

class FailedLoads : public Journey, public testing::WithParamInterface<std::tuple<ListLoad, Fault>> {};

/// The screen says that its load failed, and never that the list is empty, nor what the list would hold.
TEST_P(FailedLoads, TellTheFailureAndClaimNothing)
{
    const auto& [load, fault] = GetParam();
    load.open(*this);
    if (fault == Fault::Dropped)
        sandbox.AddFault({.operation = load.operation, .count = load.count, .drop = true});
    else
        sandbox.AddFault({.operation = load.operation, .count = load.count, .error = "The backend is down"});
    load.load(*this);

    for (const QString& failure : load.failures)
        See(failure);
    WaitUntilLoaded();
    Screenshot(QString("failed-load-%1-%2").arg(load.name, Engine::EnumName(fault)));
    for (const QString& claim : load.claims)
        SeeNo(claim);
    TakeToasts();
}

std::vector<std::tuple<ListLoad, Fault>> Cases()
{
    std::vector<std::tuple<ListLoad, Fault>> cases;
    for (const ListLoad& load : Loads) {
        for (const auto& enumerator : Engine::Json::Enumerators<Fault>) {
            if (!load.refusalsOnly || Fault(enumerator.value) == Fault::Refused)
                cases.emplace_back(load, Fault(enumerator.value));
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, FailedLoads, testing::ValuesIn(Cases()), [](const auto& info) {
    return std::get<ListLoad>(info.param).name + ("_" + Engine::EnumName(std::get<Fault>(info.param)).toStdString());
});

} // namespace
} // namespace Testing
