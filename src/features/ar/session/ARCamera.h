#pragma once

#include "engine/scene3d/view/Camera.h"

namespace Tillora {

/// The camera tagged "ARCamera", else the main camera. May be null.
inline Engine::Camera* FindARCamera()
{
    auto* tagged = Engine::Camera::FindWithTag(QStringLiteral("ARCamera"));
    return tagged ? tagged : Engine::Camera::Main();
}

} // namespace Tillora
