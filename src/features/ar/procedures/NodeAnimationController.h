#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Component3D.h"
#include "engine/tween/Tween.h"
#include "records/scene/ProcedureMetadata.h"

namespace Tillora {

/// Moves a node of a model as a procedure's step describes. The pose that it has on waking is its resting pose.
class NodeAnimationController : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT

public:
    /// All run side by side, each after its own delay.
    void Play(const std::vector<StepAnimation>& animations);
    /// Restores the resting pose, but not the colour that a highlight has reached.
    void StopAll();

protected:
    void OnWake() override;
    void OnDestroy() override { StopAll(); }

private:
    std::optional<Engine::Tween> Build(const AnimationConfig& config) const;
    Engine::Tween Rotate(const AnimationConfig& config) const;
    Engine::Tween MoveBy(const QVector3D& offset, double seconds) const;
    Engine::Tween Swell(float factor, const AnimationConfig& config) const;
    Engine::Tween Highlight(const AnimationConfig& config) const;
    Engine::Tween Shake(const AnimationConfig& config) const;
    Engine::Tween Bounce(const AnimationConfig& config) const;

    Engine::Tween _sequence;
    QVector3D _originPosition;
    QQuaternion _originRotation;
    QVector3D _originScale{1, 1, 1};
};

} // namespace Tillora
