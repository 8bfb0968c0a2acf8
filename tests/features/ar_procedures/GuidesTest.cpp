/*
 * Checks the guides that lead from the user's eye to a target: a trail of dots, a line that
 * follows lazily, and a line with a scrolling texture. Lead builds each guide with the same eye
 * and target, and the tests move, clear or destroy the target and let time pass to see how the
 * guide is redrawn.
 */
#include "features/ar/guides/ARGuideLineController.h"
#include "features/ar/guides/ARLazyFollowTrail.h"
#include "features/ar/guides/ARTrailController.h"
#include "features/ar_procedures/SpaceTest.h"

using namespace Tillora;
using namespace Testing;
using Engine::LineRenderer;

namespace {

class Guides : public SpaceTest {
protected:
    template<class T>
    T* Lead()
    {
        auto* guide = Place()->AddComponent<T>();
        guide->arCameraTransform = eye;
        guide->SetTarget(target);
        // Only dotted guides have a dotPrefab; the compile-time check lets Lead build the other
        // guides too.
        if constexpr (std::derived_from<T, DottedGuide>)
            guide->dotPrefab = Template();
        return guide;
    }

    Engine::Transform* target = Place({0, 0, 2.3f});
};

} // namespace

TEST_F(Guides, DotsFollowTheLengthAndHideWhenTheTargetIsFound)
{
    auto* trail = Lead<ARTrailController>();
    trail->curveFactor = 0;
    // The cases run in order on one trail, so each also tests the change from the last. From 2.28
    // to 2.32 the count stays 40 and 2.33 adds a dot; 50 stops at 100, and 0.8 counts as found.
    const struct {
        QVector3D target;
        int dots;
    } cases[] = {
        {{0, 0, 2.3f}, 40}, {{0, 0, 2.32f}, 40}, {{0, 0, 2.28f}, 40},   {{0, 0, 2.33f}, 41},
        {{0, 0, 50}, 100},  {{0, 0, 0.8f}, 0},   {{0.15f, 0, 0.3f}, 5},
    };
    for (const auto& [position, dots] : cases) {
        target->SetPosition(position);
        Frames();
        EXPECT_EQ(trail->NumberOfDots(), dots) << position.z();
        // Dots are children of the trail's node, so surplus ones must leave it as well.
        EXPECT_EQ(std::ssize(trail->GetNode()->Children()), dots);
    }

    target->SetPosition({0, 0, 2.3f});
    trail->SetTarget(target);
    Advance(1);
    EXPECT_NEAR(trail->GetTransform()->FirstChild()->Position().z(), 0.4, 0.005) << "0.1 m in a second";
    target->Destroy();
    Frames();
    EXPECT_EQ(trail->NumberOfDots(), 0);
}

TEST_F(Guides, AClearedLineIsDrawnAgainAndFollowsAtALimitedSpeed)
{
    auto* trail = Lead<ARLazyFollowTrail>();
    Frames();
    // A reference, so the checks below see the line emptied and refilled.
    const auto& points = trail->GetComponent<LineRenderer>()->Points();
    ASSERT_EQ(points.size(), 51u);
    // Index 25 is the middle of 51 points, where the curve is 0.25 high.
    EXPECT_THAT(points[25], IsAt(0, 0.25f, 1.3f));

    trail->ClearTarget();
    EXPECT_TRUE(points.empty());
    trail->SetTarget(target);
    Frames();
    ASSERT_EQ(points.size(), 51u);

    target->SetPosition({30, 0, 2.3f});
    // After one second the end has covered 8 to 10 of the 30; six more bring it within 0.011.
    Advance(1);
    EXPECT_THAT(points.back().x(), testing::AllOf(testing::Gt(8), testing::Lt(10)));
    Advance(6);
    EXPECT_NEAR(points.back().x(), 30, 0.011);
}

TEST_F(Guides, EachModeShowsOnlyItsOwnParts)
{
    using enum ARLazyFollowTrail::TrailMode;
    auto* trail = Lead<ARLazyFollowTrail>();
    Frames();
    // Here LineRenderer names the mode, so the component needs its Engine prefix below.
    for (const auto mode : {Dots, Both, LineRenderer}) {
        trail->SetTrailMode(mode);
        Frames();
        EXPECT_EQ(trail->GetComponent<Engine::LineRenderer>()->IsEnabled(), mode != Dots);
        EXPECT_EQ(trail->NumberOfDots() > 0, mode != LineRenderer);
    }
}

TEST_F(Guides, TheTextureScrollsWhileThereIsATarget)
{
    auto* line = Lead<ARGuideLineController>()->GetComponent<LineRenderer>();
    Advance(0.25);
    ASSERT_EQ(line->Points().size(), 25u);
    EXPECT_THAT(line->Points().front(), IsAt(0, 0, 0.2f));
    // An offset of -0.5 after 0.25 seconds is a scroll of 2 per second.
    EXPECT_NEAR(line->OwnMaterial().MainTextureOffset().x(), -0.5, 0.04);
    target->Destroy();
    Frames();
    EXPECT_FALSE(line->IsEnabled());
}
