#pragma once

#include "engine/scene3d/view/Camera.h"
#include "engine/xr/XrTypes.h"

namespace Engine {

struct XrRaycastHit {
    /// On the surface, with +Y out of it.
    Pose pose;
    float distance = 0;
};

/// Casts rays against the real surfaces, within their bounds. Hits come nearest first.
class XrRaycastManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Camera* camera MEMBER camera)

public:
    /// From a point of the camera's screen, whose origin is at the bottom left.
    std::vector<XrRaycastHit> Raycast(const QVector2D& screenPoint) const;
    std::vector<XrRaycastHit> Raycast(const Ray& ray) const;
    std::vector<XrRaycastHit> RaycastScreenCenter() const { return Raycast(camera->ScreenCenter()); }

    Ref<Camera> camera;
};

} // namespace Engine
