/*
 * Checks how the dashboard reacts to facility requests and where its links lead. One test raises
 * the request event and scripts an answer without a facility; the other follows the scene held in
 * the app's data.
 */
#include "core/EventBus.h"
#include "journeys/organizations/OrganizationJourney.h"

namespace Tillora {

using Dashboard = OrganizationJourney;

TEST_F(Dashboard, OpensAKnownFacilityOnRequestAndSurvivesAnAnswerWithoutIt)
{
    StartAtDashboard();
    const auto& request = Bus().OrganizationEvents.OnRequestFacilityDashboard;
    request.Raise(sandbox.SeedId(3, 4), false); // another organization's

    // Meant for the one request that the next tap causes. The later request gets the real
    // facility.
    Answer("ProjectDashboard", R"("project":null)");
    Tap("Tomato Greenhouse");
    WaitForRequest("ProjectDashboard");
    WaitUntilLoaded();
    See("Team members");
    EXPECT_FALSE(Data().CurrentProjectDetails);

    request.Raise(sandbox.SeedId(3, 1), false);
    See("Main Hall");
    // One for the tap and one for the last request: the facility of another organization was never
    // asked for.
    EXPECT_EQ(sandbox.Requests("ProjectDashboard").size(), 2);
    EXPECT_EQ(Data().CurrentProjectLayers.size(), 2);
    EXPECT_EQ(Data().CurrentProjectDevices.size(), 5);
}

TEST_F(Dashboard, TheTaskCountAndTheBarLeadToTheOtherScenes)
{
    StartAtDashboard();
    const auto arriveIn = [this](SceneName scene) {
        WaitUntil(Engine::EnumName(scene), [scene] { return Data().CurrentScene == scene; });
    };
    Tap("Total tasks");
    arriveIn(SceneName::TaskScene);
    Tap("AR");
    arriveIn(SceneName::ARScene);
    Tap("Organization");
    See("Team members");
}

} // namespace Tillora
