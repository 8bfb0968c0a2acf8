/*
 * Checks how directions to things out of view are grouped by angle and shown as indicators at the
 * screen's edge. The angle tests feed in bare angles and identify results by their place in the
 * input; a plain pairwise reference settles what the right groups are. The scene tests put nodes
 * around a camera at the origin, let frames pass so that the manager updates, and read its pooled
 * indicators back.
 */
#include "features/ar/indicators/OffScreenIndicatorManager.h"
#include "features/ar_procedures/SpaceTest.h"

#include <random>

using namespace Tillora;
using namespace Testing;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

// Stores each angle's index as the screen x, since `objects.size()` is read before the push;
// `Members` relies on this to name objects after clustering.
std::vector<OffScreenObject> At(const std::vector<float>& angles)
{
    std::vector<OffScreenObject> objects;
    for (const float angle : angles)
        objects.push_back({{}, QVector2D(objects.size(), 0), angle});
    return objects;
}

/// The places of each cluster's members in the list that `At` made.
std::vector<std::vector<int>> Members(const std::vector<AngleCluster>& clusters)
{
    std::vector<std::vector<int>> members(clusters.size());
    for (std::size_t index = 0; index < clusters.size(); ++index) {
        for (const auto& object : clusters[index].Objects)
            members[index].push_back(int(object.ScreenPosition.x()));
    }
    return members;
}

// Starts with one cluster per object and merges the closest pair until the smallest distance
// exceeds `threshold`; a distance equal to it still merges.
std::vector<AngleCluster> ClusterByAllPairs(const std::vector<OffScreenObject>& objects, float threshold)
{
    std::vector<AngleCluster> clusters(objects.begin(), objects.end());
    for (;;) {
        // Tuples compare by distance, then `i`, then `j`, so ties go to the earliest pair. With
        // fewer than two clusters the infinity stays and ends the loop.
        std::tuple<float, std::size_t, std::size_t> best{INFINITY, 0, 0};
        for (std::size_t i = 0; i < clusters.size(); ++i) {
            for (std::size_t j = i + 1; j < clusters.size(); ++j)
                best = std::min(best, {AngleDistance(clusters[i].MeanAngle, clusters[j].MeanAngle), i, j});
        }
        const auto [distance, i, j] = best;
        if (distance > threshold)
            return clusters;
        clusters[i].Merge(clusters[j]);
        // As `i` < `j`, erasing `j` leaves the merged cluster's index valid.
        clusters.erase(clusters.begin() + j);
    }
}

using Indicators = SpaceTest;

} // namespace

TEST(AngleClusters, MergeAcrossZeroAndByTheirMeans)
{
    const auto across = ClusterByAngle(At({10, 350}), 70);
    ASSERT_EQ(across.size(), 1u);
    EXPECT_LT(AngleDistance(across[0].MeanAngle, 0), 1e-3);

    // 0 and 60 merge to a mean of 30. 130 is 70 from 60 but 100 from that mean, so it stays alone.
    const auto three = ClusterByAngle(At({0, 60, 130}), 70);
    EXPECT_THAT(Members(three), ElementsAre(ElementsAre(0, 1), ElementsAre(2)));
    EXPECT_NEAR(three[0].MeanAngle, 30, 1e-3);

    EXPECT_THAT(SeparateAngles({355, 5}, 15, 8), ElementsAre(FloatNear(352.5, 1e-3), FloatNear(7.5, 1e-3)));
}

TEST(AngleClusters, AreThoseThatComparingAllPairsGives)
{
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        // 24 steps are 15 degrees each, so equal distances are common; 36,000 steps are 0.01
        // degrees each.
        const int steps = round % 2 ? 24 : 36'000; // coarse angles make ties
        std::vector<float> angles(random() % 30);
        for (float& angle : angles)
            angle = float(random() % steps) * 360 / steps;
        const float threshold = random() % 120;
        ASSERT_EQ(Members(ClusterByAngle(At(angles), threshold)), Members(ClusterByAllPairs(At(angles), threshold)))
            << "round " << round;
    }
}

TEST_F(Indicators, PointToWhatIsOutOfViewAndGoWithIt)
{
    auto* manager = Spawn<OffScreenIndicatorManager>();
    auto* behindToTheLeft = Place({-0.1f, 0, -5});
    auto* above = Place({0, 9, 1});
    // The node added twice counts once and the one straight ahead gets no indicator, hence 1 on
    // the left and 2 at the top.
    for (auto* object : {Place({0, 0, 5}), behindToTheLeft, behindToTheLeft, above, Place({0, 7, 1})})
        manager->AddTrackedObject(object);
    Frames(2);

    const auto pool = manager->ActiveIndicators()->All<ClusterIndicatorUI>();
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->countText, "1");
    EXPECT_EQ(pool[0]->position.toPoint(), QPoint(100, 446));
    EXPECT_NEAR(pool[0]->arrowPivot, 90, 0.01);
    EXPECT_EQ(pool[1]->countText, "2");
    EXPECT_EQ(pool[1]->position.toPoint(), QPoint(206, 792));

    behindToTheLeft->Destroy();
    manager->RemoveTrackedObject(above);
    Frames();
    // The node left at (0, 7, 1) takes over the first pooled indicator; the second is hidden.
    EXPECT_EQ(pool[0]->position.toPoint(), QPoint(206, 792));
    EXPECT_EQ(pool[0]->countText, "1");
    EXPECT_FALSE(pool[1]->shown);

    manager->ClearTrackedObjects();
    Frames();
    EXPECT_FALSE(pool[0]->shown);
}

TEST_F(Indicators, PointToATargetBesideTheCameraAtEveryDepth)
{
    auto* manager = Spawn<OffScreenIndicatorManager>();
    auto* target = Place();
    manager->AddTrackedObject(target);
    // Near zero depth, dividing by it would blow up or switch sides; the indicator must stay at
    // the right edge through the change of sign.
    for (const float depth : {-1.f, -0.01f, -0.f, 0.f, 1e-30f, 0.01f, 1.f}) {
        SCOPED_TRACE(depth);
        target->SetPosition({2, 0, depth}); // on the camera's right
        Frames();
        const auto pool = manager->ActiveIndicators()->All<ClusterIndicatorUI>();
        ASSERT_EQ(pool.size(), 1u);
        EXPECT_EQ(pool[0]->position.toPoint(), QPoint(312, 446));
        EXPECT_NEAR(pool[0]->arrowPivot, -90, 0.01);
    }
}
