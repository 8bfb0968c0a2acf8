/*
 * Works out where a picture hangs before the camera from the places and pixels of its alignment.
 * The pose is solved in OpenCV's axes, then turned into the engine's, and judged by distance,
 * coverage and error. A doubtful pose is still returned, marked as not good.
 */
#include "engine/xr/recognition/PoseSolver.h"

#include <QtMath>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace Engine::Recognition {

namespace {

// From further away, or from a part of the picture, its tilt is a guess.
constexpr double MaxDistanceInWidths = 5.5;
constexpr double MinCoveredShare = 0.35;
constexpr double MaxErrorInPixels = 4;

struct Solution {
    cv::Mat turn;
    cv::Mat shift;
    // Infinite, so that the first usable pose wins; if there is none, `turn` stays empty.
    double error = std::numeric_limits<double>::infinity();
};

/// A flat target has two poses that look nearly alike: polish both, and keep the one that fits.
Solution BestFit(const std::vector<cv::Point3f>& points, const std::vector<cv::Point2f>& pixels,
                 const cv::Matx33d& camera)
{
    std::vector<cv::Mat> turns, shifts;
    cv::solvePnPGeneric(points, pixels, camera, cv::noArray(), turns, shifts, false, cv::SOLVEPNP_IPPE);
    Solution best;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        if (!cv::checkRange(turns[i]) || !cv::checkRange(shifts[i]))
            continue;
        // Starts from the pose at hand, so each of the two is polished in its own place.
        cv::solvePnP(points, pixels, camera, cv::noArray(), turns[i], shifts[i], true, cv::SOLVEPNP_ITERATIVE);
        std::vector<cv::Point2f> projected;
        cv::projectPoints(points, turns[i], shifts[i], camera, cv::noArray(), projected);
        // The root mean square error: four points that are each 2 pixels off give 4 / 2 = 2.
        const double error = cv::norm(projected, pixels) / std::sqrt(pixels.size());
        if (error < best.error)
            best = {turns[i], shifts[i], error};
    }
    return best;
}

/// OpenCV's camera has Y down.
QVector3D ToApp(const cv::Vec3d& vector)
{
    return QVector3D(vector[0], -vector[1], vector[2]);
}

double CoveredShare(const std::vector<cv::Point2f>& places)
{
    std::vector<cv::Point2f> hull;
    cv::convexHull(places, hull);
    // Places lie in the unit square, so the area is already a share of the picture.
    return cv::contourArea(hull);
}

} // namespace

std::optional<Sighting> SolvePose(const Reference& reference, const Alignment& alignment, cv::Size frame,
                                  float fieldOfView)
{
    // A frame 720 pixels high seen at 60 degrees gives 360 / 0.577, about 624 pixels.
    const double focal = frame.height / 2.0 / std::tan(qDegreesToRadians(fieldOfView) / 2);
    const cv::Matx33d camera(focal, 0, (frame.width - 1) / 2.0, 0, focal, (frame.height - 1) / 2.0, 0, 0, 1);

    // Solved with X to the picture's right, Y to its bottom and Z into it.
    std::vector<cv::Point3f> points;
    // The origin is the picture's centre, so the solved shift is the centre's position. On a
    // picture 0.2 metres wide, place (1, 0.5) becomes (0.1, 0, 0).
    for (const cv::Point2f place : alignment.places)
        points.emplace_back((place.x - 0.5f) * reference.metres.width, (place.y - 0.5f) * reference.metres.height, 0);
    const Solution solution = BestFit(points, alignment.pixels, camera);
    if (solution.turn.empty())
        return std::nullopt;

    cv::Matx33d axes;
    cv::Rodrigues(solution.turn, axes);
    Sighting sighting{reference.name, {reference.metres.width, reference.metres.height}};
    sighting.position = ToApp(solution.shift);
    // X runs to the picture's right, Y out of it and Z to its top. In OpenCV's axes these form a
    // mirrored set; the flip in ToApp makes it a proper rotation.
    sighting.rotation = QQuaternion::fromAxes(ToApp(axes * cv::Vec3d(1, 0, 0)), ToApp(axes * cv::Vec3d(0, 0, -1)),
                                              ToApp(axes * cv::Vec3d(0, -1, 0)));
    // From pixel centres at whole numbers to coordinates that start at the frame's edge.
    std::ranges::transform(Outline(alignment.homography), sighting.corners.begin(),
                           [](cv::Point2f corner) { return QPointF(corner.x + 0.5, corner.y + 0.5); });

    const float longerSide = std::max(reference.metres.width, reference.metres.height);
    // A picture whose longer side is 0.3 metres is good up to 1.65 metres away.
    sighting.poseIsGood = sighting.position.length() <= MaxDistanceInWidths * longerSide
        && CoveredShare(alignment.places) >= MinCoveredShare && solution.error <= MaxErrorInPixels;
    return sighting;
}

} // namespace Engine::Recognition
