#pragma once

#include "engine/xr/recognition/Alignment.h"
#include "engine/xr/recognition/Recognizer.h"

namespace Engine::Recognition {

/// The pose of an aligned picture before a pinhole camera with the vertical `fieldOfView`, in degrees.
std::optional<Sighting> SolvePose(const Reference& reference, const Alignment& alignment, cv::Size frame,
                                  float fieldOfView);

} // namespace Engine::Recognition
