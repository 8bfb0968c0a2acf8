/*
 * Two rotators share an axis, a speed and the angle that FrameAngle works out per update, and
 * differ in how they read the axis.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Component3D.h"

namespace Tillora {

/// Spins without end, in its own frame.
class Rotator : public Engine::Component3D {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVector3D rotationAxis MEMBER rotationAxis)
    Q_PROPERTY(float rotationSpeed MEMBER rotationSpeed)

public:
    QVector3D rotationAxis;
    /// Degrees a second.
    float rotationSpeed;

protected:
    Rotator(const QVector3D& axis, float speed)
        : rotationAxis(axis)
        , rotationSpeed(speed)
    {
    }

    // At 90 degrees a second, a frame of 0.02 seconds gives 1.8 degrees.
    float FrameAngle() const { return rotationSpeed * Clock::DeltaTime(); }
};

/// Takes the axis as Euler angles, so its length counts.
class LoopRotate : public Rotator {
    Q_OBJECT
    QML_ELEMENT

public:
    LoopRotate()
        : Rotator(Engine::Axis::Up, 90)
    {
    }

protected:
    // The product is read as degrees about x, y and z.
    void OnUpdate() override { GetTransform()->Rotate(QQuaternion::fromEulerAngles(rotationAxis * FrameAngle())); }
};

// Qt normalizes the axis here, so only its direction counts and rotationSpeed alone sets the pace.
class LocalAxisRotator : public Rotator {
    Q_OBJECT
    QML_ELEMENT

public:
    LocalAxisRotator()
        : Rotator(Engine::Axis::Forward, 20)
    {
    }

protected:
    void OnUpdate() override { GetTransform()->Rotate(QQuaternion::fromAxisAndAngle(rotationAxis, FrameAngle())); }
};

} // namespace Tillora
