#pragma once

#include "engine/xr/recognition/Reference.h"

#include <optional>

namespace Engine::Recognition {

/// Where a picture lies in a frame, to a fraction of a pixel.
struct Alignment {
    cv::Matx33d homography;
    /// Places on the picture, and the pixels at which they were found.
    std::vector<cv::Point2f> places;
    std::vector<cv::Point2f> pixels;
    /// How much the frame looks like the picture there: their correlation, 1 at best.
    double likeness = 0;
};

/// Draws the picture where `guess` puts it and follows its corners into the frame by optical flow. Empty when the
/// frame does not show that picture there.
std::optional<Alignment> Align(const Reference& reference, const cv::Mat& frame, const cv::Matx33d& guess);

} // namespace Engine::Recognition
