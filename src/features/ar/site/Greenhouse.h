#pragma once

#include "engine/xr/site/Site.h"

/// The sandbox's Tomato Greenhouse as a simulated site. Its measures are those of sandbox/README.md, in the building
/// model's right-handed frame; what these functions give is in the app's.
namespace Tillora::Greenhouse {

/// Without pictures.
Engine::Site Build();

/// Of a picture that is turned by `yawDegrees` about Y and then moved to `centre`, in the model's frame.
Engine::Pose PicturePose(const QVector3D& centre, float yawDegrees);

/// Free places on the walls, those nearest to the start first.
std::vector<Engine::Pose> SparePlaces();

} // namespace Tillora::Greenhouse
