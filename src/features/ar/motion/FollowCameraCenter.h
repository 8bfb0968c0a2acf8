/*
 * Declares two independent components whose public fields are set from QML: one moves its own
 * transform on each update, the other acts when SelectModel is called.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Component3D.h"

namespace Tillora {

/// Floats in front of the camera.
class FollowCameraCenter : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Transform* arCameraTransform MEMBER arCameraTransform)
    Q_PROPERTY(float distanceFromCamera MEMBER distanceFromCamera)
    Q_PROPERTY(float smoothSpeed MEMBER smoothSpeed)
    Q_PROPERTY(bool lookAtCamera MEMBER lookAtCamera)

public:
    Ref<Engine::Transform> arCameraTransform;
    // Measured along the camera's forward direction.
    float distanceFromCamera = 0.8F;
    // Multiplied by the frame time to give the share of the way covered, so 0 leaves the object in
    // place.
    float smoothSpeed = 8;
    bool lookAtCamera = true;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// Shows one of two models, or neither.
class ARModelManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Transform* model0 MEMBER model0)
    Q_PROPERTY(Engine::Transform* model1 MEMBER model1)

public:
    Q_INVOKABLE void SelectModel(int index);

    Ref<Engine::Transform> model0;
    Ref<Engine::Transform> model1;
};

} // namespace Tillora
