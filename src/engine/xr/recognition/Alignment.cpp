/*
 * Refines a rough homography in three rounds. A round draws the picture as the guess would show
 * it, evens out the light in the drawing and in the frame, and follows corners from one to the
 * other. A homography fitted to their movement corrects the guess and feeds the next round. A
 * round with too few agreeing corners ends the search.
 */
#include "engine/xr/recognition/Alignment.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace Engine::Recognition {

namespace {

constexpr int Window = 15;
constexpr int MinPoints = 20;
constexpr double MinArea = 40 * 40;
constexpr double MinLikeness = 0.6;

/// A round forgives a guess that is some 2^levels × Window / 2 pixels off, and keeps points within `tolerance`.
struct Round {
    // Two levels reach about 4 × 15 / 2 = 30 pixels, none about 7.
    int levels;
    double tolerance;
    // The share of corners that must be followed and fit: 0.45 of 200 asks for 90, and MinPoints
    // is the floor.
    double minAgreement;
};

bool IsPlausible(const std::vector<cv::Point2f>& outline, cv::Size frame)
{
    // Corners that are not numbers fail the comparison too. The signed area is positive only for a
    // clockwise outline, so a mirrored picture is refused.
    const double reach = 4.0 * std::max(frame.width, frame.height);
    return std::ranges::all_of(outline, [&](cv::Point2f corner) { return cv::norm(corner) < reach; })
        && cv::isContourConvex(outline) && cv::contourArea(outline, true) > MinArea;
}

/// The picture as a camera would see it, and which pixels lie well inside it.
std::pair<cv::Mat, cv::Mat> Draw(const cv::Mat& picture, const cv::Matx33d& homography, cv::Size size)
{
    const auto outline = Outline(homography);
    const auto samples = [&](int from, int to, int available) {
        // Takes 1.5 samples per pixel of the drawn side, but never enlarges: 200 pixels ask for
        // 300 samples, and get 250 if the picture has no more. Shrinking first keeps the warp from
        // skipping over detail.
        return std::clamp(cvRound(1.5 * cv::norm(outline[from] - outline[to])), 1, available);
    };
    cv::Mat scaled, drawn;
    cv::resize(picture, scaled, {samples(0, 1, picture.cols), samples(0, 3, picture.rows)}, 0, 0, cv::INTER_AREA);
    cv::warpPerspective(scaled, drawn, homography * UnitToPixels(scaled.size()).inv(), size, cv::INTER_LINEAR,
                        cv::BORDER_REPLICATE);
    cv::GaussianBlur(drawn, drawn, {}, 0.6);

    cv::Mat inside = cv::Mat::zeros(size, CV_8U);
    cv::fillConvexPoly(inside, std::vector<cv::Point>(outline.begin(), outline.end()), 255);
    // Takes 9 pixels off the rim, so that a flow window, 7 pixels each way, stays on the picture.
    // The zero border makes the region's own edge count as rim.
    cv::erode(inside, inside, cv::Mat::ones(Window + 4, Window + 4, CV_8U), {-1, -1}, 1, cv::BORDER_CONSTANT, 0);
    return {drawn, inside};
}

/// Takes out the lighting, which optical flow would mistake for movement.
cv::Mat Evened(const cv::Mat& image, const cv::Mat& inside)
{
    const cv::Size neighbourhood(2 * Window + 1, 2 * Window + 1);
    cv::Mat values, weights, sum, count, evened;
    image.convertTo(values, CV_32F);
    inside.convertTo(weights, CV_32F, 1.0 / 255);
    // Blurring values and weights alike and dividing gives the mean of the inside pixels alone;
    // the small term avoids a division by zero where there are none.
    cv::blur(values.mul(weights), sum, neighbourhood);
    cv::blur(weights, count, neighbourhood);
    values -= sum / (count + 1e-4);

    cv::Scalar mean, deviation;
    cv::meanStdDev(values, mean, deviation, inside);
    // One deviation above the mean becomes 128 + 32 = 160. The floor of 1 keeps the noise of a
    // blank area from being blown up.
    values.convertTo(evened, CV_8U, 32 / std::max(deviation[0], 1.0), 128);
    return evened;
}

// Takes 128 as zero, the level that Evened centres on. A blank or empty area has no energy and
// scores 0.
double Correlation(const cv::Mat& a, const cv::Mat& b, const cv::Mat& inside)
{
    cv::Mat x, y;
    cv::subtract(a, 128, x, cv::noArray(), CV_32F);
    cv::subtract(b, 128, y, cv::noArray(), CV_32F);
    const double energy = cv::norm(x, cv::NORM_L2, inside) * cv::norm(y, cv::NORM_L2, inside);
    return energy > 0 ? cv::mean(x.mul(y), inside)[0] * cv::countNonZero(inside) / energy : 0;
}

std::optional<Alignment> Improve(const cv::Mat& picture, const cv::Mat& frame, const cv::Matx33d& guess, Round round)
{
    const auto outline = Outline(guess);
    if (!IsPlausible(outline, frame.size()))
        return std::nullopt;
    const cv::Rect region = cv::boundingRect(outline) & cv::Rect({}, frame.size());
    if (region.area() < MinArea)
        return std::nullopt;

    // Moves the region's top left to the origin: with the region at (300, 200), frame pixel (310,
    // 205) becomes (10, 5).
    const cv::Matx33d toRegion = cv::Matx33d(1, 0, -region.x, 0, 1, -region.y, 0, 0, 1) * guess;
    const auto [drawn, inside] = Draw(picture, toRegion, region.size());
    const cv::Mat expected = Evened(drawn, inside);
    const cv::Mat seen = Evened(frame(region), inside);

    std::vector<cv::Point2f> from, to;
    cv::goodFeaturesToTrack(expected, from, 300, 0.02, std::max(4.0, std::sqrt(region.area()) / 30), inside, 5);
    if (from.size() < MinPoints)
        return std::nullopt;
    std::vector<uchar> followed;
    cv::calcOpticalFlowPyrLK(expected, seen, from, to, followed, cv::noArray(), {Window, Window}, round.levels,
                             {cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 20, 0.003});

    // A real lens bends straight lines and paper is never quite flat: the larger the picture, the more that shows.
    const double tolerance = round.tolerance * std::max(1.0, std::sqrt(region.area()) / 350);
    std::vector<uchar> agrees;
    const cv::Mat correction = cv::findHomography(from, to, cv::RANSAC, tolerance, agrees, 300);
    if (correction.empty())
        return std::nullopt;

    // Read from the right: onto the region, corrected there, and back to the frame, since guess *
    // toRegion.inv() is just the shift back.
    Alignment alignment{guess * toRegion.inv() * cv::Matx33d(correction) * toRegion};
    const cv::Matx33d toPlace = toRegion.inv();
    for (std::size_t point = 0; point < from.size(); ++point) {
        if (followed[point] && agrees[point]) {
            alignment.places.push_back(Apply(toPlace, from[point]));
            alignment.pixels.push_back(to[point] + cv::Point2f(region.tl()));
        }
    }
    if (alignment.places.size() < std::max<double>(MinPoints, round.minAgreement * from.size()))
        return std::nullopt;
    // Compares the drawing made from the guess, before the correction, so the last round scores
    // what the second one found.
    alignment.likeness = Correlation(expected, seen, inside);
    return alignment;
}

} // namespace

std::optional<Alignment> Align(const Reference& reference, const cv::Mat& frame, const cv::Matx33d& guess)
{
    std::optional<Alignment> alignment = Alignment{guess};
    // From coarse to fine: the reach shrinks while the demands on fit and agreement grow.
    for (const Round round : {Round{2, 3, 0.2}, Round{1, 1.5, 0.35}, Round{0, 1, 0.45}}) {
        alignment = Improve(reference.grey, frame, alignment->homography, round);
        if (!alignment)
            return std::nullopt;
    }
    return alignment->likeness >= MinLikeness ? alignment : std::nullopt;
}

} // namespace Engine::Recognition
