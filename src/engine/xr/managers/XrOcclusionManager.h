#pragma once

#include "engine/xr/XrManager.h"

namespace Engine {

/// The source of the real world's depth.
class XrOcclusionManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// For the camera's present pose. Null when the provider measures none, or is not running.
    std::shared_ptr<const XrDepthImage> EnvironmentDepth() const
    {
        auto* provider = XrManager::ActiveLoader();
        return IsActiveAndEnabled() && provider && provider->IsRunning() ? provider->DepthImage() : nullptr;
    }
};

} // namespace Engine
