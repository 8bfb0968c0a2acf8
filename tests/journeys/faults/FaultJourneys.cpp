#include "core/DataManager.h"
#include "core/EventBus.h"
#include "engine/json/Describe.h"
#include "engine/widgets/Toast.h"
#include "features/ar/inspection/finding/InspectionMediaGallery.h"
#include "features/assistant/chat/AIChatController.h"
#include "features/sensors/graphs/SensorDetailPanel.h"
#include "features/tasks/comments/CommentPanel.h"
#include "features/tasks/controller/TaskScreenManager.h"
#include "features/viewer/model/ModelViewerController.h"
#include "journeys/support/ARJourney.h"
#include "session/OrganizationSessionManager.h"
#include "toolkit/feedback/NotificationGlobalManager.h"

#include <QTextDocumentFragment>

#include <boost/json.hpp>

namespace Testing {
namespace {

using namespace Tillora;

/// One of the user's main actions, as a user does it.
struct Action {
    using Step = std::function<void(ARJourney&)>;

    const char* name;
    /// The operation that carries it out, and the member of its answer's "data"; or the path of a file it fetches.
    QString operation;
    QString member;
    QString path;
    /// It only shows what the backend has: coming back asks again, and "done" is the data on screen.
    bool read = false;
    /// An expired token is refreshed, and the action carried out after.
    bool refreshesToken = true;
    /// Reaches the screen where the action starts.
    Step open;
    Step start;
    /// Tries again from where a failure left the user.
    Step retry;
    /// Waits until the user sees it done.
    Step seeDone;
    /// Leaves the scene while the answer is held.
    Step leave;
    /// Waits until the app has the answer after it was left.
    Step seeAnswered;
    /// How often the backend's tables hold what the action makes.
    std::function<int(const Engine::Json::Value&)> timesDone;
};

void PrintTo(const Action& action, std::ostream* out)
{
    *out << action.name;
}

enum class Fault { Dropped, Http500, GraphQLError, NullData, WrongType, ExpiredToken, HeldPastTheScene };
BOOST_DESCRIBE_ENUM(Fault, Dropped, Http500, GraphQLError, NullData, WrongType, ExpiredToken, HeldPastTheScene)

/// The rows of a table whose member has this text.
int RowsWith(const Engine::Json::Value& state, std::string_view table, std::string_view member, const QString& text)
{
    const auto& rows = state[table].Tree().as_array();
    return int(std::ranges::count_if(rows, [&](const auto& row) {
        const auto* value = row.as_object().if_contains(member);
        return value && value->is_string() && value->as_string() == text.toStdString();
    }));
}

void OpenTask(Journey& journey, quint64 taskId)
{
    if (!Journey::Find<TaskScreenManager>()) {
        journey.Tap("Tasks");
        journey.See("Create Task");
        journey.WaitUntilLoaded();
    }
    Bus().TaskEvents.OnTaskDetailsRequest.Raise(taskId);
    journey.See(QString("Task #%1").arg(taskId));
}

void OpenTaskComments(Journey& journey, quint64 taskId)
{
    OpenTask(journey, taskId);
    journey.Tap("Comments");
}

int CommentCards()
{
    auto* panel = Journey::Find<CommentPanel>();
    return panel ? panel->Cards()->Count() : 0;
}

const Action CreateTask{
    .name = "CreateTask",
    .operation = "CreateTasks",
    .member = "createTask",
    .open =
        [](Journey& journey) {
            journey.StartSignedIn();
            journey.Tap("Tasks");
            journey.Tap("Create Task");
            journey.See("New Task");
        },
    .start = [](Journey& journey) { journey.Retype("Mend the vent"); },
    .retry = [](Journey& journey) { journey.Tap("Create task"); },
    .seeDone = [](Journey& journey) { journey.SeeToast("Task Created"); },
    .leave = [](Journey& journey) { journey.Tap("Back"); },
    .seeAnswered =
        [](Journey& journey) {
            journey.WaitUntil("the new task in the list", [] {
                return std::ranges::count(Data().TaskRelatedData.Tasks.Items, "Mend the vent", &TaskData::Title) > 0;
            });
        },
    .timesDone = [](const auto& state) { return RowsWith(state, "tasks", "title", "Mend the vent"); },
};

const Action PostComment{
    .name = "PostComment",
    .operation = "CreateTaskComment",
    .member = "comment",
    .open =
        [](Journey& journey) {
            journey.StartSignedIn();
            journey.See("Tomato Greenhouse");
            OpenTaskComments(journey, 108);
            journey.See("No comments yet.");
        },
    .start = [](Journey& journey) { journey.Fill("Write a comment", "Needs two people"); },
    .retry = [](Journey& journey) { journey.Tap("Send comment"); },
    .seeDone = [](Journey& journey) { journey.WaitUntil("the comment's card", [] { return CommentCards() == 1; }); },
    .leave = [](Journey& journey) { journey.Tap("Organization"); },
    .seeAnswered =
        [](Journey& journey) {
            OpenTaskComments(journey, 108);
            journey.See("Needs two people");
            EXPECT_EQ(CommentCards(), 1);
        },
    .timesDone = [](const auto& state) { return RowsWith(state, "comments", "content", "Needs two people"); },
};

const Action RenameFacility{
    .name = "RenameFacility",
    .operation = "UpdateProject",
    .member = "project",
    .open =
        [](Journey& journey) {
            journey.StartSignedIn();
            journey.Tap("Tomato Greenhouse");
            journey.See("Facility name");
            journey.WaitUntilLoaded();
        },
    .start = [](Journey& journey) { journey.Fill("Facility name", "Glasshouse"); },
    .retry =
        [](Journey& journey) {
            journey.Tap("Facility name");
            journey.Press(Qt::Key_Return);
        },
    .seeDone = [](Journey& journey) { journey.SeeToast("Request Success"); },
    // The overlay is up: the system's back key is the way out.
    .leave =
        [](Journey& journey) {
            journey.Press(Qt::Key_Escape);
            journey.WaitUntil("the facility to close", [&] { return !journey.Sees("Facility name"); });
        },
    .seeAnswered = [](Journey& journey) { journey.See("Glasshouse"); },
    .timesDone = [](const auto& state) { return RowsWith(state, "projects", "name", "Glasshouse"); },
};

const Action RetitleTask{
    .name = "RetitleTask",
    .operation = "UpdateTask",
    .member = "updateTask",
    .open =
        [](Journey& journey) {
            journey.StartSignedIn();
            journey.See("Tomato Greenhouse");
            OpenTask(journey, 108);
        },
    .start = [](Journey& journey) { journey.Fill("Task title", "Check the vents"); },
    .retry = [](Journey& journey) { journey.Fill("Task title", "Check the vents"); },
    // The field shows the typed title all along: the saved one is the sign.
    .seeDone =
        [](Journey& journey) {
            journey.WaitUntil("the title to be saved", [&] {
                return RowsWith(journey.sandbox.State(), "tasks", "title", "Check the vents") == 1;
            });
        },
    .leave = [](Journey& journey) { journey.Tap("Back"); },
    .seeAnswered =
        [](Journey& journey) {
            journey.WaitUntil("the answer",
                              [] { return Data().TaskRelatedData.TaskDetails.Title == "Check the vents"; });
        },
    .timesDone = [](const auto& state) { return RowsWith(state, "tasks", "title", "Check the vents"); },
};

const QString Hillside = Sandbox::SeedId(2, 2);

const Action SwitchOrganization{
    .name = "SwitchOrganization",
    .operation = "OrganizationRelatedData",
    .member = "members",
    .open =
        [](Journey& journey) {
            journey.StartSignedIn();
            journey.See("Tomato Greenhouse");
        },
    .start =
        [](Journey& journey) {
            journey.Tap("Menu");
            journey.See("Add organization");
            journey.Tap("Hillside Orchard");
        },
    .retry = [](Journey& journey) { journey.Tap("Hillside Orchard"); },
    .seeDone = [](Journey& journey) { journey.See("Cold Store"); },
    .leave = [](Journey& journey) { journey.Press(Qt::Key_Escape); },
    .seeAnswered = [](Journey& journey) { journey.See("Cold Store"); },
    // The backend keeps no trace of it: the app's session tells.
    .timesDone = [](const auto&) { return int(CurrentOrganizationId() == Hillside); },
};

const Action CreateOrganization{
    .name = "CreateOrganization",
    .operation = "CreateOrganization",
    .member = "createdOrganization",
    .open =
        [](Journey& journey) {
            journey.StartSignedIn();
            journey.Tap("Menu");
            journey.Tap("Add organization");
            journey.Fill("Organization name", "Sunrise Acres");
            journey.Fill("Domain", "sunrise.example");
        },
    .start = [](Journey& journey) { journey.Tap("Create organization"); },
    .retry = [](Journey& journey) { journey.Tap("Create organization"); },
    .seeDone = [](Journey& journey) { journey.SeeToast("Organization Created"); },
    .leave =
        [](Journey& journey) {
            journey.Press(Qt::Key_Escape);
            journey.WaitUntil("the form to close", [&] { return !journey.Sees("Organization name"); });
        },
    .seeAnswered = [](Journey& journey) { journey.SeeToast("Organization Created"); },
    .timesDone = [](const auto& state) { return RowsWith(state, "organizations", "name", "Sunrise Acres"); },
};

void EnterGreenhouse(Journey& journey)
{
    journey.Tap("Tomato Greenhouse");
    journey.See("Facility name");
    journey.WaitUntilLoaded();
}

void OpenGreenhouse(Journey& journey)
{
    journey.StartSignedIn();
    EnterGreenhouse(journey);
}

/// The loading overlay covers the graph until its history has come.
void TapSensor(Journey& journey)
{
    journey.ScrollTo("Climate North");
    journey.Tap("Climate North");
}

void OpenSensorGraph(Journey& journey)
{
    TapSensor(journey);
    journey.See("Sensor graph");
}

/// A sensor's history is on screen.
int GraphsShown()
{
    const auto* panel = Journey::Find<SensorDetailPanel>();
    return int(panel && panel->GetNode()->IsActiveInHierarchy() && !panel->graphChart->Curves().empty());
}

const Action OpenGraph{
    .name = "OpenGraph",
    .operation = "TimeSeries",
    .member = "timeSeries",
    .read = true,
    .open = OpenGreenhouse,
    .start = TapSensor,
    .retry =
        [](Journey& journey) {
            journey.Tap("Back");
            OpenSensorGraph(journey);
        },
    .seeDone = [](Journey& journey) { journey.WaitUntil("the sensor's curve", [] { return GraphsShown() > 0; }); },
    // The loading overlay holds back every key and tap: the panel is closed as its close button does.
    .leave =
        [](Journey& journey) {
            auto* panel = Journey::Find<SensorDetailPanel>();
            panel->Close();
            journey.WaitUntil("the graph to close", [&] { return !panel->GetNode()->IsActiveInHierarchy(); });
        },
    .seeAnswered =
        [](Journey& journey) {
            OpenSensorGraph(journey);
            journey.WaitUntil("the sensor's curve", [] { return GraphsShown() > 0; });
        },
    .timesDone = [](const auto&) { return GraphsShown(); },
};

ModelViewerController* Viewer()
{
    return Data().CurrentScene == SceneName::ModelViewScene ? Journey::Find<ModelViewerController>() : nullptr;
}

/// The building's model is on screen.
int ModelsShown()
{
    const auto* viewer = Viewer();
    return int(viewer && viewer->property("initialized").toBool());
}

/// From the organization's page, where leaving the model returns to.
void ShowModel(Journey& journey)
{
    if (!journey.Sees("Facility name"))
        EnterGreenhouse(journey);
    journey.Tap("Show model of Main Hall");
}

/// The model, its tree and its markers.
void SeeModel(Journey& journey)
{
    journey.WaitUntil("the model", [&] {
        return ModelsShown() > 0 && journey.log.Contains("Populated sensors panel")
            && journey.log.Contains("Populated tasks panel");
    });
}

void BackFromTheModel(Journey& journey)
{
    journey.Tap("Back");
    journey.WaitUntil("the organization", [] { return Data().CurrentScene == SceneName::OrganizationScene; });
    journey.WaitUntilLoaded();
}

/// The loading overlay holds back every key and tap while the model comes: the app's own way back is taken.
void LeaveTheLoadingModel(Journey& journey)
{
    const auto switching = SwitchTo(SceneName::OrganizationScene);
    journey.WaitUntil("the organization", [&] { return switching.IsDone(); });
}

const Action OpenModel{
    .name = "OpenModel",
    .path = "/storage/seed/greenhouse.glb",
    .read = true,
    .open =
        [](Journey& journey) {
            OpenGreenhouse(journey);
            journey.See("Show model of Main Hall");
        },
    .start = ShowModel,
    .retry =
        [](Journey& journey) {
            BackFromTheModel(journey);
            ShowModel(journey);
        },
    .seeDone = SeeModel,
    .leave = LeaveTheLoadingModel,
    .seeAnswered =
        [](Journey& journey) {
            ShowModel(journey);
            SeeModel(journey);
        },
    .timesDone = [](const auto&) { return ModelsShown(); },
};

/// The findings' markers in the scene.
int Findings()
{
    return int(std::ranges::count_if(Journey::Find<InspectionMarkerManager>()->Spawner().SpawnedMarkers(),
                                     [](const auto& marker) { return marker && marker->IsActiveInHierarchy(); }));
}

/// In Main Hall, on the task with two findings, with a new finding's marker placed in the aisle.
void PlaceFinding(ARJourney& journey)
{
    journey.PlaceFindingAt({0.4f, 0, -3.5f});
}

void OpenInspection(ARJourney& journey)
{
    journey.StartSignedIn();
    journey.EnterAR();
    journey.Scan(1);
    journey.Tap("Field Inspection");
    journey.Tap("Inspect the tomato rows");
    journey.WaitUntil("the findings", [] { return Findings() == 2; });
}

void NameFinding(Journey& journey)
{
    journey.Fill("Title", "Cracked pane");
}

void SeeFindingFiled(Journey& journey)
{
    journey.WaitForRequest("SetTaskPosition");
    journey.See("Description");
}

const Action FileFinding{
    .name = "FileFinding",
    .operation = "CreateTasks",
    .member = "createTask",
    .open =
        [](ARJourney& journey) {
            OpenInspection(journey);
            PlaceFinding(journey);
        },
    .start = NameFinding,
    .retry =
        [](ARJourney& journey) {
            PlaceFinding(journey);
            NameFinding(journey);
        },
    .seeDone = SeeFindingFiled,
    .leave = [](ARJourney& journey) { journey.LeaveAR(); },
    .seeAnswered =
        [](Journey& journey) {
            journey.WaitUntil("the finding's task",
                              [&] { return RowsWith(journey.sandbox.State(), "tasks", "title", "Cracked pane") > 0; });
        },
    .timesDone = [](const auto& state) { return RowsWith(state, "tasks", "title", "Cracked pane"); },
};

/// The attachments of the backend that the finding panel's camera took.
int FindingPhotos(const Engine::Json::Value& state)
{
    return int(std::ranges::count_if(state["attachments"].Tree().as_array(), [](const auto& row) {
        const auto* name = row.as_object().if_contains("name");
        return name && name->is_string() && name->as_string().starts_with("inspection_photo_");
    }));
}

void SeePhotoUploaded(Journey& journey)
{
    journey.WaitForRequest("upload");
    journey.WaitUntil("the photo to be uploaded", [] {
        const auto* photos = Journey::Find<InspectionMediaGallery>()->Items();
        const auto spinning = [&](int index) { return photos->At<InspectionMediaItem>(index)->property("spinning"); };
        return photos->Count() > 0 && !spinning(photos->Count() - 1).toBool();
    });
}

const Action AddFindingPhoto{
    .name = "AddFindingPhoto",
    .operation = "CreateTaskAttachment",
    .member = "createTaskAttachment",
    .open =
        [](ARJourney& journey) {
            OpenInspection(journey);
            PlaceFinding(journey);
            NameFinding(journey);
            SeeFindingFiled(journey);
        },
    .start = [](Journey& journey) { journey.Tap("Add photo"); },
    .retry = [](Journey& journey) { journey.Tap("Add photo"); },
    .seeDone = SeePhotoUploaded,
    .leave = [](ARJourney& journey) { journey.LeaveAR(); },
    .seeAnswered = [](Journey& journey) { journey.WaitForRequest("upload"); },
    .timesDone = FindingPhotos,
};

/// Spots on the floor of the greenhouse's aisle.
const QVector3D Aisle{0, 0, -7};

const Action PlaceSensor{
    .name = "PlaceSensor",
    .operation = "SetDevicePosition",
    .member = "setDevicePosition",
    .open =
        [](ARJourney& journey) {
            journey.OpenSensorInAR("Climate South");
            journey.Scan(1);
            journey.See("Not Placed");
            journey.LookDownAt(Aisle);
        },
    .start = [](Journey& journey) { journey.Tap("Confirm"); },
    .retry =
        [](Journey& journey) {
            journey.Tap("Place");
            journey.Tap("Confirm");
        },
    .seeDone = [](Journey& journey) { journey.SeeToast("Sensor Placed"); },
    .leave = [](ARJourney& journey) { journey.LeaveAR(); },
    .seeAnswered =
        [](ARJourney& journey) {
            journey.WaitUntil("the stored position", [&] { return journey.StoredSensorPosition(2).has_value(); });
        },
    .timesDone =
        [](const auto& state) {
            return int(std::ranges::count_if(state["sceneObjects"].Tree().as_array(), [](const auto& object) {
                const auto* source = object.as_object().if_contains("sourceID");
                return source && source->is_string() && source->as_string() == Sandbox::SeedId(6, 2).toStdString();
            }));
        },
};

/// Whether a task of the backend has this status.
int HasStatus(const Engine::Json::Value& state, quint64 taskId, std::string_view status)
{
    return int(std::ranges::any_of(state["tasks"].Tree().as_array(), [&](const auto& row) {
        const auto& task = row.as_object();
        const auto* id = task.if_contains("id");
        const auto* name = task.if_contains("statusName");
        return id && id->is_number() && id->template to_number<quint64>() == taskId && name && name->is_string()
            && name->as_string() == status;
    }));
}

void WaitForStatus(Journey& journey)
{
    journey.WaitUntil("the status", [&] { return HasStatus(journey.sandbox.State(), 104, "Done") > 0; });
}

void FinishThePumpService(Journey& journey)
{
    journey.Tap("Status of Service the irrigation pump");
    journey.Tap("Done");
}

const Action ChangeStatus{
    .name = "ChangeStatus",
    .operation = "UpdateTask",
    .member = "updateTask",
    .open =
        [](Journey& journey) {
            journey.StartSignedIn("worker");
            journey.See("Tomato Greenhouse");
            journey.Tap("Account");
            journey.Tap("Settings");
            journey.Tap("Worker view");
            journey.Press(Qt::Key_Escape);
            journey.Tap("Tomato Greenhouse");
            journey.Tap("Today's tasks");
            journey.See("Service the irrigation pump");
        },
    .start = FinishThePumpService,
    .retry = FinishThePumpService,
    // The card goes at once, and comes back should the change fail: the stored status is the sign.
    .seeDone =
        [](Journey& journey) {
            journey.SeeNo("Service the irrigation pump");
            WaitForStatus(journey);
        },
    .leave = [](Journey& journey) { journey.Tap("Organization"); },
    .seeAnswered = WaitForStatus,
    .timesDone = [](const auto& state) { return HasStatus(state, 104, "Done"); },
};

/// The assistant's answers on screen that tell of the sensors.
int SensorAnswers()
{
    auto* chat = Journey::Find<AIChatController>();
    if (!chat)
        return 0;
    const auto answers = chat->Bubbles()->All<AIChatBox>();
    return int(std::ranges::count_if(answers, [](const auto* box) {
        return QTextDocumentFragment::fromHtml(box->aiResponseText).toPlainText().contains("the latest readings");
    }));
}

void AskAboutSensors(Journey& journey)
{
    journey.Fill("Ask about your farm", "And the sensors?");
}

void SeeSensorAnswer(Journey& journey)
{
    journey.WaitUntil("the whole answer", [] {
        return SensorAnswers() > 0 && Journey::Find<AIChatController>()->property("sendButton").toBool();
    });
}

void OpenChat(Journey& journey)
{
    journey.OpenDeveloperPage("AI chat");
    journey.See("Hello! I'm your AI assistant.*");
}

// A question changes nothing: coming back, the user asks again.
const Action AskAssistant{
    .name = "AskAssistant",
    .operation = "Chat",
    .member = "chat",
    .read = true,
    // A stream keeps the token it began with, and fails on an expired one.
    .refreshesToken = false,
    .open = OpenChat,
    .start = AskAboutSensors,
    .retry = AskAboutSensors,
    .seeDone = SeeSensorAnswer,
    .leave =
        [](Journey& journey) {
            journey.Press(Qt::Key_Escape);
            journey.See("Developer pages");
        },
    .seeAnswered =
        [](Journey& journey) {
            OpenChat(journey);
            AskAboutSensors(journey);
            SeeSensorAnswer(journey);
        },
    .timesDone = [](const auto&) { return SensorAnswers(); },
};

class Faults : public ARJourney, public testing::WithParamInterface<std::tuple<Action, Fault>> {
protected:
    const Action& action() const { return std::get<Action>(GetParam()); }

    /// Counts the toasts of each kind from here on.
    void WatchToasts()
    {
        WaitUntil("the toasts", [] { return NotificationGlobalManager::Instance != nullptr; });
        const NotificationGlobalManager* manager = NotificationGlobalManager::Instance;
        QObject::connect(manager->positiveNotification, &Engine::Toast::changed, manager,
                         [this] { positives += NotificationGlobalManager::Instance->positiveNotification->IsOpen(); });
        QObject::connect(manager->negativeNotification, &Engine::Toast::changed, manager,
                         [this] { negatives += NotificationGlobalManager::Instance->negativeNotification->IsOpen(); });
    }

    int TimesDone() const { return action().timesDone(sandbox.State()); }

    /// The calls that the action's fault applies to.
    std::size_t Calls() const
    {
        return std::ranges::count_if(sandbox.Requests(action().operation),
                                     [this](const auto& request) { return request.path.startsWith(action().path); });
    }

    /// The answer fails: the user is told, nothing is left up, nothing is announced, and the action works after.
    void ExpectFailure(Sandbox::Fault fault)
    {
        fault.operation = action().operation;
        fault.path = action().path;
        sandbox.AddFault(fault);
        action().start(*this);
        WaitUntil("the failure to be told", [this] { return negatives > 0; });
        WaitUntilLoaded();
        TakeToasts();
        EXPECT_EQ(positives, 0) << "a success was announced";
        EXPECT_EQ(TimesDone(), 0);

        positives = 0;
        action().retry(*this);
        action().seeDone(*this);
        WaitUntilLoaded();
        EXPECT_EQ(TimesDone(), 1);
    }

    void ExpectDoneOnceAfterExpiry()
    {
        sandbox.ExpireTokens();
        action().start(*this);
        action().seeDone(*this);
        WaitUntilLoaded();
        EXPECT_EQ(TimesDone(), 1);
        EXPECT_FALSE(sandbox.Requests("refresh_token").empty());
    }

    void ExpectDoneOnceAfterLeaving()
    {
        sandbox.AddFault({.operation = action().operation, .path = action().path, .hold = true});
        action().start(*this);
        WaitUntil("the request to be held", [this] { return sandbox.HeldCount() > 0; });
        action().leave(*this);
        sandbox.Release();
        action().seeAnswered(*this);
        WaitUntilLoaded();
        TakeToasts();
        EXPECT_EQ(TimesDone(), 1);
        if (action().read)
            EXPECT_EQ(negatives, 0) << "coming back showed an error";
        else
            EXPECT_EQ(Calls(), 1);
    }

    int positives = 0;
    int negatives = 0;
};

TEST_P(Faults, LeaveNoOverlayAndTheActionDoneOnceInTheEnd)
{
    action().open(*this);
    WatchToasts();
    sandbox.ClearRequests();
    switch (std::get<Fault>(GetParam())) {
    case Fault::Dropped:
        return ExpectFailure({.drop = true});
    case Fault::Http500:
        return ExpectFailure({.status = 500});
    case Fault::GraphQLError:
        return ExpectFailure({.error = "The backend is down"});
    case Fault::NullData:
        return ExpectFailure({.body = R"({"data":null})"});
    case Fault::WrongType:
        return ExpectFailure({.body = QString(R"({"data":{"%1":"text"}})").arg(action().member)});
    case Fault::ExpiredToken:
        return ExpectDoneOnceAfterExpiry();
    case Fault::HeldPastTheScene:
        return ExpectDoneOnceAfterLeaving();
    }
}

/// Every action with every fault that applies to it.
std::vector<std::tuple<Action, Fault>> Cases()
{
    std::vector<std::tuple<Action, Fault>> cases;
    for (const Action& action :
         {CreateTask, PostComment, RenameFacility, RetitleTask, SwitchOrganization, CreateOrganization, OpenGraph,
          OpenModel, FileFinding, AddFindingPhoto, PlaceSensor, ChangeStatus, AskAssistant}) {
        for (const auto& enumerator : Engine::Json::Enumerators<Fault>) {
            const auto fault = Fault(enumerator.value);
            if (fault != Fault::ExpiredToken || action.refreshesToken)
                cases.emplace_back(action, fault);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Actions, Faults, testing::ValuesIn(Cases()), [](const auto& info) {
    return std::get<Action>(info.param).name + ("_" + Engine::EnumName(std::get<Fault>(info.param)).toStdString());
});

} // namespace
} // namespace Testing
