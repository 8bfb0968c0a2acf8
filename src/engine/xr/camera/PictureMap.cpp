/*
 * A known picture in the frame fixes the camera, and the camera then carries the sightings into
 * world space.
 */
#include "engine/xr/camera/PictureMap.h"

namespace Engine {

namespace {

constexpr QSizeF SurfaceSize(3, 3);

} // namespace

std::vector<XrSighting> PictureMap::Observe(const std::vector<Recognition::Sighting>& found)
{
    const Recognition::Sighting* guide = nullptr;
    for (const auto& each : found) {
        // The first known picture becomes the guide, and gives way only to the first with a good
        // pose.
        if (pictures.contains(each.name) && (!guide || (each.poseIsGood && !guide->poseIsGood)))
            guide = &each;
    }
    // World from picture times picture from camera gives world from camera.
    if (guide)
        camera = pictures[guide->name] * Pose{guide->position, guide->rotation}.Inverse();

    std::vector<XrSighting> sightings;
    for (const auto& each : found) {
        const Pose seen = camera * Pose{each.position, each.rotation};
        const bool good = each.poseIsGood && (!guide || guide->poseIsGood);
        // try_emplace keeps the pose first stored, so a known picture stays put while the camera
        // moves.
        if (good)
            sightings.push_back({each.name, pictures.try_emplace(each.name, seen).first->second});
        else
            sightings.push_back({each.name, seen, XrTrackingState::Limited});
    }
    return sightings;
}

std::vector<XrPlane> PictureMap::Planes() const
{
    std::vector<XrPlane> planes;
    for (const auto& [name, pose] : pictures)
        planes.push_back({pose, SurfaceSize});
    return planes;
}

} // namespace Engine
