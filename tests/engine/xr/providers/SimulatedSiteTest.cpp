/*
 * Moves a virtual camera through a small simulated site and checks picture sightings, ray hits,
 * depth and walking. The fixture starts the site and then fills it with boxes and a poster.
 * LookFrom() turns the camera to the poster and waits until the search is over, so that `seen` can
 * be checked straight after. The same boxes hide the poster, answer rays and give depth.
 */
#include "engine/xr/site/SimulatedSite.h"

#include "engine/scene3d/Input.h"
#include "engine/xr/providers/XrTest.h"
#include "engine/xr/site/SiteWalker.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A floor, a wall at z = 5 with poster "0" on it, and a crate on the right.
class Simulated : public XrTest {
protected:
    Simulated()
    {
        site.SetSite({{{Bounds::FromMinMax({-9, -1, -9}, {9, 0, 9})},
                       {Bounds::FromMinMax({-9, 0, 5}, {9, 3, 5.1})},
                       {Bounds::FromMinMax({0.4, 0, 4.2}, {1, 2, 4.4})}},
                      {{"0", Poster(0), 0.4f, hung}}});
    }

    void LookFrom(const QVector3D& eyes)
    {
        site.MoveTo({eyes, LookRotation(hung.position - eyes)});
        ASSERT_TRUE(WaitUntil([this] { return !site.IsSearching(); }));
    }

    // Hangs 0.02 in front of the wall, with its up axis pointing out of the wall along -Z.
    const Pose hung{{0, 1.5, 4.98}, Euler(-90, 0, 0)};
    SimulatedSite& site = Start<SimulatedSite>(0.4f);
};

} // namespace

TEST_F(Simulated, FindsAPictureOnlyWhileItCanBeSeen)
{
    // The line to the poster crosses the crate's front, z = 4.2, at about x = 0.79, between its
    // sides at 0.4 and 1.
    LookFrom({1.4, 1.5, 3.6});
    EXPECT_FALSE(seen.contains("0")) << "the crate hides it";
    LookFrom({0, 1.6, 2});
    // Nearly 3 units are too far for tracking, while the 2.1 of the second position below are not.
    EXPECT_EQ(seen["0"].state, XrTrackingState::Limited);

    for (const QVector3D eyes : {QVector3D(0, 1.5, 4), QVector3D(0, 1.6, 2.9), QVector3D(-0.8, 1.7, 4)}) {
        LookFrom(eyes);
        ASSERT_EQ(seen["0"].state, XrTrackingState::Tracking);
        EXPECT_LT(seen["0"].node->Position().distanceToPoint(hung.position), 0.002);
        EXPECT_LT(DegreesBetween(seen["0"].node->Rotation(), hung.rotation), 0.1);
    }

    site.Turn(180, 0);
    EXPECT_TRUE(WaitUntil([this] { return seen["0"].state == XrTrackingState::None; }));
}

TEST_F(Simulated, ReportsAPictureStillInViewWhenEnabledAgain)
{
    images->SetEnabled(false);
    LookFrom({0, 1.5, 4});
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(seen.empty());
        images->SetEnabled(true);
        EXPECT_TRUE(WaitUntil([this] { return seen.contains("0"); }));
        images->SetEnabled(false);
        seen.clear();
    }
}

TEST_F(Simulated, OffersSurfacesAndDepth)
{
    const auto hits = raycasts->Raycast(Ray{{0.7, 1, 0}, Axis::Forward});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 4.2, 1e-4);
    EXPECT_NEAR(hits[1].pose.Up().z(), -1, 1e-4);
    EXPECT_TRUE(raycasts->Raycast(Ray{{0, 3.5, 0}, Axis::Forward}).empty());

    site.MoveTo({{0, 1.5, 1}});
    const auto depth = site.DepthImage();
    // Depth is measured along the view axis: 5 - 1 = 4 to the wall and 4.2 - 1 = 3.2 to the crate
    // at the side. A second coordinate of 0 is the bottom, where the floor is; 1 looks over the
    // wall, where there is nothing.
    EXPECT_NEAR(depth->At({0.5, 0.5}), 4, 1e-3);
    EXPECT_NEAR(depth->At({0.9, 0.5}), 3.2, 1e-3);
    EXPECT_NEAR(depth->At({0.5, 0}), 2.37, 0.05);
    EXPECT_TRUE(std::isinf(depth->At({0.5, 1})));
}

TEST_F(Simulated, WalksWithTheKeysUpToTheWallAndLooksWithADrag)
{
    images->SetEnabled(false);
    Spawn<SiteWalker>();
    site.MoveTo({{0, 1.6, 2}});
    Input::Feed::Key(Qt::Key_W, true);
    Advance(3);
    Input::Feed::Key(Qt::Key_W, false);
    // The walk stops about 0.26 short of the wall at z = 5.
    EXPECT_NEAR(site.CameraPose().position.z(), 4.74, 0.02);

    Input::Feed::Press(0, {100, 300});
    Frames(2);
    Input::Feed::Move(0, {250, 300});
    Frames(2);
    Input::Feed::Release(0, {250, 300});
    Frames(2);
    // 150 pixels to the right turn the view by 30 degrees, 0.2 a pixel.
    EXPECT_NEAR(site.CameraPose().rotation.toEulerAngles().y(), 30, 0.1);
}
