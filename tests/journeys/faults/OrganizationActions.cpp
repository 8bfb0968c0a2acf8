/*
 * Describes six things a user does with organizations, facilities, models and the assistant as
 * Action records, for a runner that breaks the request behind each one. A record's steps share no
 * state of their own: they work on the running app through the journey and read its globals, such
 * as Data(). A page must therefore be opened before the request is started, and the later steps
 * build on the screen that this leaves. Writes are counted in the backend's state, while reads and
 * the organization switch are counted in the app itself.
 */
#include "journeys/faults/Action.h"

#include "core/DataManager.h"
#include "features/assistant/chat/AIChatController.h"
#include "features/sensors/graphs/SensorDetailPanel.h"
#include "features/viewer/model/ModelViewerController.h"
#include "session/OrganizationSessionManager.h"
#include "session/SceneHandler.h"

#include <QTextDocumentFragment>

namespace Testing {
namespace {

using namespace Tillora;

// Filling the field is the whole edit, with no save button to tap, so retrying is the same fill
// again. The count is taken over rows by their new name, so a rename sent twice to the same
// project still leaves one Glasshouse.
const Action RenameFacility{
    .name = "RenameFacility",
    .operation = "UpdateProject",
    .member = "project",
    .open =
        [](Journey& journey) {
            journey.StartSignedIn();
            journey.Tap("Tomato Greenhouse");
            journey.See("Facility name");
            // The loading overlay holds back keys and taps, so the fill that follows must not
            // begin before it is gone.
            journey.WaitUntilLoaded();
        },
    .start = [](Journey& journey) { journey.Fill("Facility name", "Glasshouse"); },
    .retry = [](Journey& journey) { journey.Fill("Facility name", "Glasshouse"); },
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

// This has to be the id of the organization whose name the steps below tap, or the switch would
// count as 0 even when it worked.
const QString Hillside = Sandbox::SeedId(2, 2);

// The retry taps the organization without tapping Menu first, so it relies on the menu still being
// open after a failed switch. Seeing Cold Store, a facility of the other organization, proves that
// its data came and not just its name.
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

// The form is filled while opening, so that starting is the one tap that sends the request. The
// retry only taps again and so depends on the form keeping both values after a failure.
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

// Kept apart from signing in, because ShowModel also enters the facility in the middle of a
// journey.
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
    // The sensor's card has to be scrolled into view before it can be tapped.
    journey.ScrollTo("Climate North");
    journey.Tap("Climate North");
}

// Waits for the graph's title, which TapSensor leaves out. It therefore suits a request that is
// expected to be answered, not one that a fault holds up.
void OpenSensorGraph(Journey& journey)
{
    TapSensor(journey);
    journey.See("Sensor graph");
}

/// A sensor's history is on screen.
int GraphsShown()
{
    const auto* panel = Journey::Find<SensorDetailPanel>();
    // Gives 0 or 1. The null check comes first because the panel may not exist yet, and a closed
    // panel that still holds curves from an earlier opening must not count as shown.
    return int(panel && panel->GetNode()->IsActiveInHierarchy() && !panel->graphChart->Curves().empty());
}

// Reading leaves nothing to count in the backend, so the screen is asked instead. A retry goes
// back and opens the sensor anew, since that is what asks for its history again.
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
            // The panel is still read after Close(), so this step relies on closing to deactivate
            // the node and not to destroy the panel.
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
    // The scene is checked before the lookup, so a viewer belonging to a scene that is not current
    // is never reported.
    return Data().CurrentScene == SceneName::ModelViewScene ? Journey::Find<ModelViewerController>() : nullptr;
}

/// The building's model is on screen.
int ModelsShown()
{
    const auto* viewer = Viewer();
    // The property is read by its name. Qt answers an unknown name with an invalid variant, which
    // turns into false, so renaming the property would make this 0 for good without any build
    // error.
    return int(viewer && viewer->property("initialized").toBool());
}

/// From the organization's page, where leaving the model returns to.
void ShowModel(Journey& journey)
{
    // Right after OpenGreenhouse the facility is already open and only the model is tapped. After
    // a return to the organization's page the field is gone, and the facility is entered first.
    if (!journey.Sees("Facility name"))
        EnterGreenhouse(journey);
    journey.Tap("Show model of Main Hall");
}

/// The model, its tree and its markers.
void SeeModel(Journey& journey)
{
    // An initialized viewer is not enough: the sensors and tasks panels are filled in steps of
    // their own, which only the log tells of.
    journey.WaitUntil("the model", [&] {
        return ModelsShown() > 0 && journey.log.Contains("Populated sensors panel")
            && journey.log.Contains("Populated tasks panel");
    });
}

void BackFromTheModel(Journey& journey)
{
    journey.Tap("Back");
    journey.WaitUntil("the organization", [] { return Data().CurrentScene == SceneName::OrganizationScene; });
    // The scene may be current while its overlay is still up, and the next tap would then be lost.
    journey.WaitUntilLoaded();
}

/// The loading overlay holds back every key and tap while the model comes: the app's own way back is taken.
void LeaveTheLoadingModel(Journey& journey)
{
    // The switch is started without a tap and then polled until it reports being done, so the step
    // does not return halfway between two scenes.
    const auto switching = SwitchTo(SceneName::OrganizationScene);
    journey.WaitUntil("the organization", [&] { return switching.IsDone(); });
}

// The model is fetched as a file, so this record names a path where the others name an operation
// and a member of its answer.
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

/// The assistant's answers on screen that tell of the sensors.
int SensorAnswers()
{
    auto* chat = Journey::Find<AIChatController>();
    // Without a chat on screen there are no answers, which is a count of 0 and not an error.
    if (!chat)
        return 0;
    const auto answers = chat->Bubbles()->All<AIChatBox>();
    return int(std::ranges::count_if(answers, [](const auto* box) {
        // The answer is kept as HTML, so it is turned into plain text first. Otherwise a tag in
        // the middle of the phrase would hide a match. Two matching answers count as 2, which
        // shows a question answered twice.
        return QTextDocumentFragment::fromHtml(box->aiResponseText).toPlainText().contains("the latest readings");
    }));
}

// Filling the field also sends the question, so the same step serves as start and as retry.
void AskAboutSensors(Journey& journey)
{
    journey.Fill("Ask about your farm", "And the sensors?");
}

void SeeSensorAnswer(Journey& journey)
{
    journey.WaitUntil("the whole answer", [] {
        // The phrase can appear before the answer is complete, so the send button has to be back
        // as well. A count above 0 means that the controller was found, which is why this second
        // lookup is used without a null check.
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

} // namespace

std::vector<Action> OrganizationActions()
{
    // The list copies the records, so the caller's vector does not refer to the constants above.
    // An action that is defined but not named here is not run.
    return {RenameFacility, SwitchOrganization, CreateOrganization, OpenGraph, OpenModel, AskAssistant};
}

} // namespace Testing
