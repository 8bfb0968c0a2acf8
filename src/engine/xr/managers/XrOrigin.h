#pragma once

#include "engine/scene3d/view/Camera.h"

namespace Engine {

/// Makes a camera follow the device's: its pose, its field of view, and its picture behind the scene.
class XrOrigin : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Camera* camera MEMBER camera)

public:
    Ref<Camera> camera;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();

    QMetaObject::Connection resizing;
};

} // namespace Engine
