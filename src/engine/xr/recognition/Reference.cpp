/*
 * Turns a picture into a Reference that can be matched from many viewpoints. Learn makes it grey,
 * brings it to size and has Describe collect landmarks, first face on and then from four slanted
 * views. Describe gives each place in units of the picture, from (0, 0) to (1, 1), so landmarks
 * from differently warped views can share one list. AreEnough judges the face-on landmarks alone,
 * so slanted repeats cannot help a plain picture through.
 */
#include "engine/xr/recognition/Reference.h"

#include "engine/xr/recognition/Recognizer.h"

#include <QtMath>
#include <opencv2/imgproc.hpp>

#include <set>

namespace Engine::Recognition {

namespace {

constexpr int KeptSide = 1024;
constexpr int DescribedSide = 480;
constexpr int FrontalFeatures = 800;
constexpr int SlantedFeatures = 300;
constexpr double Foreshortening = 0.6;

cv::Mat ScaledToSide(const cv::Mat& image, int side)
{
    const double scale = double(side) / std::max(image.cols, image.rows);
    const cv::Size size(std::max(1, cvRound(image.cols * scale)), std::max(1, cvRound(image.rows * scale)));
    cv::Mat scaled;
    cv::resize(image, scaled, size, 0, 0, scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    return scaled;
}

/// The landmarks of the picture as it looks when squeezed by `squeeze` along the direction `degrees`.
std::vector<Landmark> Describe(const cv::Mat& grey, double squeeze, double degrees, int limit)
{
    const double cosine = std::cos(qDegreesToRadians(degrees));
    const double sine = std::sin(qDegreesToRadians(degrees));
    // The first row runs along `degrees` and is shrunk by `squeeze`; the second runs across it and
    // keeps its length. The offsets below move the turned outline to (0, 0) and must be set before
    // unitToView is built from this matrix.
    cv::Matx33d toView(squeeze * cosine, squeeze * sine, 0, -sine, cosine, 0, 0, 0, 1);
    const cv::Rect bounds = cv::boundingRect(Outline(toView * UnitToPixels(grey.size())));
    toView(0, 2) = -bounds.x;
    toView(1, 2) = -bounds.y;

    cv::Mat view, mask;
    const auto affine = toView.get_minor<2, 3>(0, 0);
    cv::warpAffine(grey, view, affine, bounds.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    // The mask is 0 in the corners outside the turned picture, which BORDER_REPLICATE has filled
    // with smeared edge pixels in the view.
    cv::warpAffine(cv::Mat(grey.size(), CV_8U, 255), mask, affine, bounds.size(), cv::INTER_NEAREST);
    cv::GaussianBlur(view, view, {}, 0.7);

    const cv::Matx33d unitToView = toView * UnitToPixels(grey.size());
    const cv::Matx33d viewToUnit = unitToView.inv();
    const cv::Point2f centre = Apply(unitToView, {0.5, 0.5});
    const float diagonal = std::hypot(grey.cols, grey.rows);
    std::vector<Landmark> landmarks;
    for (const auto& [key, descriptor] : DetectFeatures(view, limit, mask)) {
        landmarks.push_back({descriptor, Apply(viewToUnit, key.pt), Turned(centre - key.pt, -key.angle) / key.size,
                             diagonal / key.size});
    }
    return landmarks;
}

/// A pose needs many landmarks, and in more than one corner of the picture.
bool AreEnough(const std::vector<Landmark>& landmarks)
{
    // Places are sorted into 8 by 8 cells: (0.3, 0.9) falls into cell (2, 7). Eighty landmarks
    // crowded into nine cells are still refused.
    constexpr int Grid = 8;
    std::set<std::pair<int, int>> cells;
    for (const Landmark& landmark : landmarks)
        cells.emplace(landmark.place.x * Grid, landmark.place.y * Grid);
    return landmarks.size() >= 80 && cells.size() >= 10;
}

} // namespace

cv::Point2f Turned(cv::Point2f vector, float degrees)
{
    const float cosine = std::cos(qDegreesToRadians(degrees));
    const float sine = std::sin(qDegreesToRadians(degrees));
    return {cosine * vector.x - sine * vector.y, sine * vector.x + cosine * vector.y};
}

ReferencePtr Learn(const QString& name, const QImage& picture, float width)
{
    if (picture.isNull() || !std::isfinite(width) || width <= 0)
        return nullptr;

    Reference reference{name, {width, width * picture.height() / picture.width()}, ToGrey(picture)};
    if (std::max(picture.width(), picture.height()) > KeptSide)
        reference.grey = ScaledToSide(reference.grey, KeptSide);

    // Unlike the kept picture, which is only ever shrunk, this copy is also enlarged if need be:
    // 300 by 200 becomes 480 by 320.
    const cv::Mat described = ScaledToSide(reference.grey, DescribedSide);
    reference.landmarks = Describe(described, 1, 0, FrontalFeatures);
    if (!AreEnough(reference.landmarks))
        return nullptr;

    // Descriptors survive a turn and a change of size, but not a steep view.
    for (const double direction : {0, 45, 90, 135}) {
        const auto slanted = Describe(described, Foreshortening, direction, SlantedFeatures);
        reference.landmarks.insert(reference.landmarks.end(), slanted.begin(), slanted.end());
    }
    return std::make_shared<const Reference>(std::move(reference));
}

} // namespace Engine::Recognition
