/*
 * Runs an AR visit against a scripted provider, once for the session states and once for the
 * set-up that depends on pictures. The fixture installs the provider on an XrManager before a test
 * creates a visit, so the visit meets states the test has chosen. The first test moves the clock
 * by hand and looks at readiness just before and just after the outcome is due. The second sends
 * organization data over the bus, keeps the picture answers back on a local server, and follows
 * the initializer through a first build and a rebuild with empty data.
 */
#include "engine/xr/ScriptedProvider.h"
#include "engine/xr/views/SyntheticViews.h"
#include "features/ar/AnchorFixtures.h"
#include "features/ar/pictures/TrackingImagesManager.h"
#include "features/ar/session/ARComponentInitializer.h"
#include "features/ar/session/ARLifecycleManager.h"
#include "support/CoreTest.h"
#include "support/HttpServer.h"

using namespace Tillora;
using namespace Testing;
using enum Engine::XrSessionState;

namespace {

class Session : public CoreTest {
protected:
    Session() { globals->TrackingImagesManager = Spawn<TrackingImagesManager>(); }

    ARLifecycleManager* Visit()
    {
        return Spawn<ARLifecycleManager>([this](auto& made) { made.arSession = Spawn<Engine::XrSession>(); });
    }

    Ref<Engine::XrManager> xr = Spawn<Engine::XrManager>();
    Ref<ScriptedProvider> provider = ScriptedProvider::Install(*xr);
};

} // namespace

TEST_F(Session, IsReadyOrGivesUpAccordingToTheProvidersStates)
{
    struct Case {
        Engine::XrSessionState availability;
        Engine::XrSessionState onStart;
        // Time handed to Advance after which the visit must still be undecided. One more unit has
        // to settle it: with 20, neither ready nor failed at 20, and one of the two at 21.
        double notBefore;
        bool ready;
    };
    for (const Case& each : {Case{Ready, SessionTracking, 0, true}, Case{Unsupported, SessionTracking, 0, false},
                             Case{CheckingAvailability, SessionTracking, 5, true},
                             Case{Ready, SessionInitializing, 20, true}, Case{NeedsInstall, Installing, 20, false}}) {
        SCOPED_TRACE(NameOf(each.availability).toStdString() + ", then " + NameOf(each.onStart).toStdString());
        provider->availability = each.availability;
        provider->stateOnStart = each.onStart;
        auto* visit = Visit();
        Advance(each.notBefore);
        EXPECT_FALSE(ARLifecycleManager::IsReady() || visit->property("failed").toBool());
        Advance(1);
        EXPECT_EQ(ARLifecycleManager::IsReady(), each.ready);
        EXPECT_EQ(visit->property("failed").toBool(), !each.ready);
        visit->DestroyNode();
        EXPECT_FALSE(ARLifecycleManager::IsReady() || provider->IsRunning());
    }
    // Four of the five rows come after the first, and one of those is Unsupported, which leaves
    // three visits that reach a reset.
    EXPECT_GE(provider->resets, 3) << "each later visit that gets so far resets the session";
}

TEST_F(Session, TheSetUpWaitsForThePicturesAndARebuildReplacesThePoses)
{
    auto* tracker = Spawn<ConfigurableImageTracker>(
        [this](auto& made) { made.trackedImageManager = Spawn<Engine::XrTrackedImageManager>(); });
    auto* groups = Spawn<AnchorGroupManager>([&](auto& made) { made.imageTracker = tracker; });
    auto* initializer = Spawn<ARComponentInitializer>([&](auto& made) {
        made.imageTracker = tracker;
        made.anchorGroupManager = groups;
    });
    const auto settle = [&] {
        // Each turn steps the clock by a millisecond, so that waits on the clock move on while the
        // network is being served.
        return SpinUntil([&] { return initializer->IsARSystemReady() && !initializer->IsInitializing(); }, 30'000,
                         [] { Clock::Step(0.001); });
    };

    HttpServer server;
    server.On("/picture", {.body = Png(Poster(0)), .hold = true});
    OrganizationRelatedResponseData data;
    // Registered but without a transform: it counts as a picture and gives no pose, hence two
    // images but one relative position below.
    AddAnchor(data, "without a matrix", "hall", server.Url("/picture"))->Registered = true;
    const auto calibrated = AddAnchor(data, "calibrated", "hall", server.Url("/picture"));
    calibrated->Registered = true;
    calibrated->Transform.emplace().SetMatrix({});
    Bus().OrganizationEvents.OnOrganizationRelatedDataLoaded.Raise(data);
    // Both requests must be waiting at the server before the visit starts, so that the check for
    // "not ready" really runs with the pictures outstanding.
    ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() == 2; }));
    Visit();
    Advance(2);
    EXPECT_FALSE(initializer->IsARSystemReady());

    server.Release();
    ASSERT_TRUE(settle());
    EXPECT_EQ(tracker->GetRegisteredImageCount(), 2);
    ASSERT_EQ(groups->GetRelativePositions().size(), 1u);
    EXPECT_EQ(groups->GetRelativePositions()[0].ID, "calibrated");

    Bus().OrganizationEvents.OnOrganizationRelatedDataLoaded.Raise({});
    ASSERT_TRUE(settle());
    EXPECT_TRUE(groups->GetRelativePositions().empty());
    EXPECT_EQ(tracker->GetImageCount(), 0) << "the pictures go with their poses";
}
