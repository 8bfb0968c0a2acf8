/*
 * Declares a component that animates its node's local position from a stored base, with separate
 * state for the endless bob and the single punch. Positions are computed afresh from the base in
 * each step instead of being added up, so no error builds up over time. The settings are read
 * while the animation runs, so a change takes effect without a new Play.
 */
#pragma once

#include "engine/scene3d/Component3D.h"

#include <QEasingCurve>

namespace Tillora {

/// Bobs a marker up and down with a slow spin, and punches it upwards on demand.
class BounceTween : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D startOffset MEMBER startOffset)
    Q_PROPERTY(QVector3D endOffset MEMBER endOffset)
    Q_PROPERTY(float duration MEMBER duration)
    Q_PROPERTY(QEasingCurve curve MEMBER curve)
    Q_PROPERTY(bool playOnAwake MEMBER playOnAwake)
    Q_PROPERTY(bool enableRotation MEMBER enableRotation)
    Q_PROPERTY(QVector3D rotationSpeed MEMBER rotationSpeed)
    Q_PROPERTY(QVector3D punchOffset MEMBER punchOffset)
    Q_PROPERTY(float punchDuration MEMBER punchDuration)
    Q_PROPERTY(QEasingCurve punchCurve MEMBER punchCurve)

public:
    /// This and `Punch` take the present position as the base.
    Q_INVOKABLE void Play();
    // Also breaks off a punch, and leaves the marker at the base plus `startOffset`, with its
    // rotation as it is.
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void Punch();

    QVector3D startOffset;
    QVector3D endOffset{0, 0.02F, 0};
    float duration = 0.6F; ///< One way.
    QEasingCurve curve = SmoothStep();
    bool playOnAwake = true;
    bool enableRotation = true;
    // Euler angles in degrees per second; 90 makes a full turn in four seconds.
    QVector3D rotationSpeed{0, 90, 0};
    QVector3D punchOffset{0, 0.05F, 0};
    float punchDuration = 0.35F; ///< Up and down.
    QEasingCurve punchCurve = SmoothStep();

protected:
    // Rest needs a base even if Play was never called, or disabling the component would move the
    // marker to the local origin.
    void OnWake() override { _baseLocalPosition = GetTransform()->LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override { Rest(); }
    void OnUpdate() override;

private:
    static QEasingCurve SmoothStep();
    void RestartBob();
    void Rest();
    void StepBob(float seconds);
    void StepPunch(float seconds);

    QVector3D _baseLocalPosition;
    float _elapsed = 0;
    // True on the way from `startOffset` to `endOffset`.
    bool _forward = true;
    bool _playing = false;
    bool _isPunching = false;
    float _punchElapsed = 0;
    bool _punchPhaseUp = true;
};

} // namespace Tillora
