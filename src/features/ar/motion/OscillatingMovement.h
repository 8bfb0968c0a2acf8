#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Component3D.h"

namespace Tillora {

/// Swings back and forth along its own forward axis, about the place in the world at which it began.
class OscillatingMovement : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float speed MEMBER speed)
    Q_PROPERTY(float movementDistance MEMBER movementDistance)
    Q_PROPERTY(bool playOnStart MEMBER playOnStart)
    Q_PROPERTY(bool loop MEMBER loop)

public:
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Stop() { isPlaying = false; }
    Q_INVOKABLE void ResetAndStop();

    /// Radians a second.
    float speed = 2;
    /// From one end to the other.
    float movementDistance = 0.5F;
    bool playOnStart = true;
    bool loop = true;

protected:
    void OnWake() override { startPosition = GetTransform()->Position(); }
    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr float TWO_PI = 6.2831855F;

    QVector3D startPosition;
    float animationTimer = 0;
    bool isPlaying = false;
};

} // namespace Tillora
