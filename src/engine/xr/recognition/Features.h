#pragma once

#include <QImage>
#include <opencv2/core.hpp>

#include <array>
#include <vector>

namespace Engine::Recognition {

using Descriptor = std::array<std::uint64_t, 4>;

/// A corner that can be told from others, whatever its size and turn.
struct Feature {
    cv::KeyPoint key;
    Descriptor descriptor;
};

/// Transparent parts count as white, like the paper that they are printed on.
cv::Mat ToGrey(const QImage& image);

std::vector<Feature> DetectFeatures(const cv::Mat& grey, int limit, const cv::Mat& mask = {});

/// Places on a picture run from (0, 0) at its top left to (1, 1). This carries them onto the pixels of an image of it,
/// whose centres are at whole numbers.
cv::Matx33d UnitToPixels(cv::Size size);

cv::Point2f Apply(const cv::Matx33d& homography, cv::Point2f point);

/// Where `homography` puts the picture's corners, clockwise from its top left.
std::vector<cv::Point2f> Outline(const cv::Matx33d& homography);

} // namespace Engine::Recognition
