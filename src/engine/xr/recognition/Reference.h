#pragma once

#include "engine/xr/recognition/Features.h"

#include <QString>

namespace Engine::Recognition {

/// A feature of a known picture.
struct Landmark {
    Descriptor descriptor;
    cv::Point2f place;
    /// The way to the picture's centre and the picture's diagonal, measured in the feature's own size and direction.
    /// With them, one match already says roughly where the picture is.
    cv::Point2f toCentre;
    float diagonal;
};

/// All that is kept of a known picture.
struct Reference {
    QString name;
    cv::Size2f metres;
    cv::Mat grey;
    std::vector<Landmark> landmarks;
};

cv::Point2f Turned(cv::Point2f vector, float degrees);

} // namespace Engine::Recognition
