#pragma once

#include "engine/xr/XrTypes.h"
#include "engine/xr/recognition/Recognizer.h"

#include <map>

namespace Engine {

/// A world that consists of the pictures seen so far. A known picture in view tells where the camera is; a new one is
/// placed from where the camera was last known to be.
class PictureMap {
public:
    /// Takes in the pictures found in one frame, and gives them in world space.
    std::vector<XrSighting> Observe(const std::vector<Recognition::Sighting>& found);

    const Pose& CameraPose() const { return camera; }
    std::size_t Count() const { return pictures.size(); }
    /// Each picture is taken to hang on a flat surface that reaches some way around it.
    std::vector<XrPlane> Planes() const;

private:
    Pose camera;
    std::map<QString, Pose> pictures;
};

} // namespace Engine
