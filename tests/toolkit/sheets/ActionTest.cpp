#include "SheetFixture.h"
#include "identity/KeycloakManager.h"
#include "toolkit/actions/TaskActionTargets.h"
#include "toolkit/sheets/SheetAction.h"

namespace Tillora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One component plays all three roles, so a single list shows the calls of different buttons in
// the order they were made.
struct TaskPages : Engine::Component, IStepEditor, ISubtaskCreator, IAttachmentSource {
    void CreateNewStepCard() override { calls << "step"; }
    void CreateSubtaskButtonClicked(quint64 id) override { calls << Format("subtask of {0}", id); }
    void TakePicture() override { calls << "picture"; }
    void RecordVideo() override { calls << "video"; }
    void SelectMultipleMedia() override { calls << "media"; }
    void SelectMultipleDocuments() override { calls << "documents"; }

    QStringList calls;
};

class ActionTest : public SheetFixture {
protected:
    /// Opens a sheet that holds only this action, and clicks it twice in quick succession.
    void Click(const QString& type, const QVariantMap& properties = {})
    {
        LoadSheet("SheetPage { id: page; ActionRow { " + type + " { id: action } } }");
        auto* action = Get<SheetAction>("action");
        // Set after loading and before opening, so the action has its references by the time the
        // page opens. A misspelled property name makes setProperty return false and stops the
        // helper here.
        for (const auto& [name, value] : properties.asKeyValueRange())
            ASSERT_TRUE(action->setProperty(qPrintable(name), value));
        Open("page");
        action->HandleClick();
        // The second click is made only while the sheet is on its way out, when an action must not
        // fire again. An action that leaves the sheet open is clicked once, and a sheet that is
        // already gone is not touched.
        if (sheet && sheet->IsClosing())
            action->HandleClick();
    }
};

TEST_F(ActionTest, EachRaisesItsEventOnceAndClosesTheSheet)
{
    // The log-out event belongs to the Keycloak object, so that has to exist before the table
    // below takes the event's address.
    globals->Keycloak = Spawn<KeycloakManager>([this](auto& made) {
        made.AuthEvents = Spawn<KeycloakAuthEvents>();
        made.AuthManager = Spawn<KeycloakAuthManager>();
    });
    auto& bus = Bus();
    const std::pair<QString, Event<>*> cases[] = {
        {"ButtonDeleteTask", &bus.TaskEvents.DeleteTaskRequest},
        {"ButtonDeleteMedia", &bus.TaskEvents.OnDeleteAttachmentRequest},
        {"ButtonDownloadMedia", &bus.TaskEvents.OnDownloadAttachmentRequest},
        {"ButtonDeleteMediaFromPanel", &bus.TaskEvents.OnDeleteAttachmentFromPanelRequest},
        {"ButtonDownloadMediaFromPanel", &bus.TaskEvents.OnDownloadAttachmentFromPanelRequest},
        {"ButtonSensorPlacementOperation", &bus.OrganizationEvents.OnSensorPlacementOperationSelected},
        {"ButtonModelViewerOperation", &bus.OrganizationEvents.OnModelViewerOperationSelected},
        {"ButtonCalibrationOperation", &bus.OrganizationEvents.OnCalibrationOperationSelected},
        {"ButtonProfile", &bus.OverlayEvents.OpenProfilePanel},
        {"ButtonSettings", &bus.OverlayEvents.OpenSettingsPanel},
        {"ButtonLogout", &globals->Keycloak->AuthEvents->OnLogOutRequest},
    };
    // All listeners are in place before the first click, so a button that raises another one's
    // event as well adds an extra entry and fails the exact match.
    for (const auto& [type, event] : cases)
        event->Add(globals.Get(), [this, type] { heard << type; });
    for (const auto& [type, event] : cases) {
        Click(type);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(type));
        EXPECT_FALSE(StaysOpen()) << qPrintable(type);
    }
}

TEST_F(ActionTest, InArOnlyCalibrationClosesTheSheet)
{
    Data().CurrentScene = SceneName::ARScene;
    Bus().AREvents.UserJoinedARForCalibration.Add(globals.Get(), [this] { heard << "calibrate"; });
    Bus().OrganizationEvents.OnFieldInspectionOperationSelected.Add(
        globals.Get(), [this](bool directToAR) { heard << (directToAR ? "direct" : "inspect"); });

    // The event carries false here, heard as "inspect": choosing the inspection while already in
    // AR does not ask to go there directly.
    Click("ButtonFieldInspectionOperation");
    EXPECT_TRUE(StaysOpen());
    // With isAR set, the button raises the AR calibration event instead of the organization event
    // it raises in the table above.
    Click("ButtonCalibrationOperation", {{"isAR", true}});
    EXPECT_FALSE(StaysOpen());
    EXPECT_THAT(heard, ElementsAre("inspect", "calibrate"));
}

TEST_F(ActionTest, ReachTheTaskPages)
{
    auto* pages = Spawn<TaskPages>();
    const auto target = QVariant::fromValue<Engine::Component*>(pages);
    // No task has been chosen yet: the sheet closes, but no subtask is asked for. The list below
    // therefore starts with the call made for task 7.
    Click("ButtonAddSubtask");
    EXPECT_FALSE(StaysOpen());
    Data().TaskRelatedData.TaskDetails.Id = 7;
    Click("ButtonAddSubtask");
    Click("ButtonAddStep", {{"stepManager", target}});
    for (const auto* type :
         {"ButtonTakePicture", "ButtonRecordVideo", "ButtonUploadImageVideos", "ButtonUploadDocuments"})
        Click(type, {{"attachmentsPanel", target}});
    EXPECT_THAT(pages->calls, ElementsAre("subtask of 7", "step", "picture", "video", "media", "documents"));

    // Both buttons get the same panel. The first click leaves it inactive, so the second has a
    // hidden panel to bring back.
    auto* panel = Get("screen");
    Click("ButtonComments", {{"commentPanel", QVariant::fromValue(panel)}});
    EXPECT_FALSE(panel->IsActive());
    Click("ButtonAttachments", {{"attachmentsPanel", QVariant::fromValue(panel)}});
    EXPECT_TRUE(panel->IsActive());
}

TEST_F(ActionTest, OneThatCannotWorkDisablesItsButton)
{
    // Two ways to be unusable: one row is in a sheet but has no step manager, the other is outside
    // any sheet and has nothing to close. Both must disable their row and log the reason, the
    // first with the name of its page.
    LoadSheet(R"(SheetPage { id: page; name: "Menu"; ActionRow { id: step; ButtonAddStep {} } })",
              "ActionRow { id: stray; ButtonDeleteTask {} }");
    Open("page");
    EXPECT_FALSE(Get<QQuickItem>("step")->isEnabled());
    EXPECT_FALSE(Get<QQuickItem>("stray")->isEnabled());
    EXPECT_TRUE(log.Contains("ButtonAddStep on 'Menu' is missing a reference to the StepManagerUI!"));
    EXPECT_TRUE(log.Contains("could not find PopupController in its parent hierarchy!"));
}

} // namespace
} // namespace Tillora
