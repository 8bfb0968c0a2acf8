/*
 * Checks that a tracked picture puts the controller inside its section at once, while the markers
 * wait until tracking has been stable for half a second. The organization data is fetched from the
 * sandbox first, since the picture's id is looked up in it. The clock is then stepped by hand to
 * either side of the limit, and the log and the recorded requests show whether loading began.
 */
#include "backend/requests/OrganizationRequests.h"
#include "features/ar/inspection/FieldInspectionWorkflowController.h"
#include "features/ar/inspection/InspectionScene.h"
#include "support/BackendTest.h"

using namespace Engine;
using namespace Testing;

namespace Tillora {
namespace {

/// A field inspection that is handed Main Hall's first picture, whose root stands at the origin.
struct Settling : InspectionSceneOf<BackendTest> {
    void SetUp() override
    {
        InspectionSceneOf::SetUp();
        Data().OrganizationRelatedData = Fetch(OrganizationRequests().OrganizationRelatedData({}));
        root = scene->CreateChild<Transform>("Root");
        root->SetLocalScale({1, 1, -1});
        controller = Spawn<FieldInspectionWorkflowController>();
    }

    void Track() const { controller->OnImageTracked({Sandbox::SeedId(5, 1), root, true}); }

    qsizetype Count(const QString& line) const { return log.Lines().filter(line).size(); }

    // A destroyed marker leaves an empty reference in the list, so the list's size alone would
    // count too many.
    std::size_t Markers() const
    {
        return std::ranges::count_if(controller->markerManager->Spawner().SpawnedMarkers(),
                                     [](const auto& marker) { return marker.Get() != nullptr; });
    }

    Transform* root = nullptr;
    Ref<FieldInspectionWorkflowController> controller;
};

TEST_F(Settling, TheMarkersFollowInTheFirstFrameAtHalfASecond)
{
    Track();
    EXPECT_TRUE(controller->IsInsideSection());
    EXPECT_EQ(controller->CurrentSectionName(), "Main Hall");
    EXPECT_EQ(Data().DesiredAnchorGroup->Name, "Main Hall");
    Clock::Step(0.3);
    EXPECT_TRUE(controller->IsWaitingForStabilization());
    EXPECT_EQ(Count("OnTrackingStabilized"), 0);
    // 0.3 + 0.3 = 0.6 is the first frame past 0.5. The log gives the time that has really passed,
    // not the limit.
    Clock::Step(0.3);
    EXPECT_FALSE(controller->IsWaitingForStabilization());
    EXPECT_TRUE(log.Contains("Tracking stabilized after 0.60s"));
    ASSERT_TRUE(WaitUntil([this] { return Markers() == 2; }));
}

TEST_F(Settling, LeavingTheSectionWhileItSettlesLoadsNothing)
{
    Track();
    Clock::Step(0.3);
    // Comes after 0.3, before the limit. The steps that follow go well past 0.5, so a wait that
    // had survived the reset would show up as a request for tasks.
    controller->OnTrackingReset();
    Clock::Step(0.3);
    Advance(1);
    EXPECT_FALSE(controller->IsInsideSection());
    EXPECT_EQ(Count("OnTrackingStabilized"), 0);
    EXPECT_TRUE(sandbox.Requests("RetrieveTasks").empty());
}

TEST_F(Settling, AnUnknownOrUnnamedPictureIsIgnored)
{
    controller->OnImageTracked({});
    controller->OnImageTracked({"unknown", root, true});
    EXPECT_FALSE(controller->IsInsideSection());
    EXPECT_FALSE(Data().DesiredAnchorGroup);
}

} // namespace
} // namespace Tillora
