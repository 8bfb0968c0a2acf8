/*
 * Groups directions on a circle, in degrees, and spreads angles that lie too close. ClusterByAngle
 * starts with one cluster per object, keeps the live ones in a sorted list of angle and index, and
 * merges the narrowest neighbouring pair until the gap exceeds the threshold. Means come from
 * summed unit vectors, so they hold across the 0/360 seam and weigh each object equally.
 */
#include "features/ar/indicators/AngleCluster.h"

#include <QtMath>

namespace Tillora {
namespace {

/// A cluster's place on the circle.
struct Spoke {
    // The field order is the sort order: angle first, then index, so that equal angles still give
    // distinct spokes that a search can tell apart.
    float angle;
    std::size_t cluster;

    auto operator<=>(const Spoke&) const = default;
};

// Compared by width, then by the lower index, so that of equal gaps the earliest pair wins.
struct Gap {
    float width;
    std::size_t first;
    std::size_t second;

    auto operator<=>(const Gap&) const = default;
};

/// The nearest two are always neighbours on the sorted circle, so no other pair needs a look.
Gap NarrowestGap(const std::vector<Spoke>& circle)
{
    // Needs at least two spokes.
    Gap narrowest{INFINITY, circle[0].cluster, circle[1].cluster};
    // Starting from the last spoke closes the circle: 350 and 10 are seen as neighbours 20 apart.
    const Spoke* previous = &circle.back();
    for (const Spoke& spoke : circle) {
        if (const float width = AngleDistance(previous->angle, spoke.angle); width <= narrowest.width) {
            const auto [first, second] = std::minmax(previous->cluster, spoke.cluster);
            narrowest = std::min(narrowest, {width, first, second});
        }
        previous = &spoke;
    }
    return narrowest;
}

/// In (-180, 180].
float SignedDifference(float from, float to)
{
    // From 350 to 10 the plain difference is -340, which becomes 20.
    const float difference = std::remainder(to - from, 360.0F);
    return difference == -180 ? 180 : difference;
}

} // namespace

AngleCluster::AngleCluster(OffScreenObject object)
    : MeanAngle(object.Angle)
    , directionSum(DirectionAt(object.Angle))
{
    // Moved only here, after the initializers have read the angle.
    Objects.push_back(std::move(object));
}

void AngleCluster::Merge(const AngleCluster& other)
{
    Objects.insert(Objects.end(), other.Objects.begin(), other.Objects.end());
    directionSum += other.directionSum;
    // 350 and 10 give 0, where averaging the numbers would give 180.
    MeanAngle = AngleOf(directionSum);
}

float AngleOf(const QPointF& direction)
{
    const auto degrees = static_cast<float>(qRadiansToDegrees(std::atan2(direction.y(), direction.x())));
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    // A tiny negative angle plus 360 rounds to exactly 360 in a float, which is outside the range.
    return wrapped < 360 ? wrapped : 0;
}

QPointF DirectionAt(float degrees)
{
    const double radians = qDegreesToRadians(double(degrees));
    return {std::cos(radians), std::sin(radians)};
}

float AngleDistance(float a, float b)
{
    // Holds for angles in [0, 360): for 350 and 10 it takes 20 rather than 340.
    return std::min(std::abs(a - b), 360 - std::abs(a - b));
}

std::vector<AngleCluster> ClusterByAngle(const std::vector<OffScreenObject>& objects, float mergeAngleThreshold)
{
    std::vector<AngleCluster> clusters(objects.begin(), objects.end());
    std::vector<Spoke> circle;
    for (const auto& cluster : clusters)
        circle.push_back({cluster.MeanAngle, circle.size()});
    std::sort(circle.begin(), circle.end());
    // Searches by the cluster's present mean, so it finds a spoke only while that mean is the one
    // in the list.
    const auto placeOf = [&](std::size_t index) {
        return std::lower_bound(circle.begin(), circle.end(), Spoke{clusters[index].MeanAngle, index});
    };

    while (circle.size() > 1) {
        const auto [width, kept, absorbed] = NarrowestGap(circle);
        if (width > mergeAngleThreshold)
            break;
        // Both spokes must go before the merge, which changes the mean that placeOf searches by.
        circle.erase(placeOf(absorbed));
        circle.erase(placeOf(kept));
        clusters[kept].Merge(clusters[absorbed]);
        // Emptied, not erased, so that the indices in the circle stay valid until the loop ends.
        clusters[absorbed].Objects.clear();
        circle.insert(placeOf(kept), {clusters[kept].MeanAngle, kept});
    }
    std::erase_if(clusters, [](const AngleCluster& cluster) { return cluster.Objects.empty(); });
    return clusters;
}

std::vector<float> SeparateAngles(std::vector<float> angles, float minSeparation, int iterations)
{
    // Pushing one pair apart can bring another too close, hence the repeated passes.
    for (int pass = 0; pass < iterations; ++pass) {
        for (std::size_t i = 0; i < angles.size(); ++i) {
            for (std::size_t j = i + 1; j < angles.size(); ++j) {
                const float difference = SignedDifference(angles[i], angles[j]);
                // With a minimum of 15, 10 and 20 lack 5 and become 7.5 and 22.5. Equal angles
                // part too: the first goes up, the second down.
                const float push = std::max(0.0F, minSeparation - std::abs(difference)) / (difference > 0 ? 2 : -2);
                angles[i] -= push;
                angles[j] += push;
            }
        }
    }
    // Not wrapped: a result can be below 0 or above 360.
    return angles;
}

} // namespace Tillora
