#pragma once

#include "engine/scene3d/view/Camera.h"

namespace Tillora {

/// Turns its transform with one finger, and moves the camera below it with a pinch or the wheel.
class OrbitControl : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Camera* camera MEMBER camera)

public:
    /// Looks at the middle of `bounds`, from where they fill the view.
    void Frame(const Engine::Bounds& bounds) const;

    Engine::Ref<Engine::Camera> camera;
    /// With the ray through the place that was tapped.
    Engine::Event<Engine::Ray> OnTapped;

protected:
    void OnUpdate() override;

private:
    void Zoom(float factor) const;

    float travelled = 0;
};

} // namespace Tillora
