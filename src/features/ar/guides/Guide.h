#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Component3D.h"
#include "features/ar/guides/GuideCurve.h"

namespace Tillora {

/// Leads the eye along an arc from just in front of the camera to a target.
class Guide : public Engine::Component3D {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Engine::Transform* arCameraTransform MEMBER arCameraTransform)
    Q_PROPERTY(Engine::Transform* targetTransform MEMBER targetTransform)
    Q_PROPERTY(float startDistance MEMBER startDistance)
    Q_PROPERTY(float curveFactor MEMBER curveFactor)

public:
    virtual void SetTarget(Engine::Transform* target) { targetTransform = target; }

    Ref<Engine::Transform> arCameraTransform;
    Ref<Engine::Transform> targetTransform;
    float startDistance = 0.3F;
    /// How far the control point is lifted along the camera's up.
    float curveFactor = 0.5F;

protected:
    bool HasBothEnds() const { return arCameraTransform && targetTransform; }
    GuideCurve CurveTo(const QVector3D& end) const;
};

/// A guide that can show as dots which travel to the target, and that hides once the user has found it.
class DottedGuide : public Guide {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Engine::Transform* dotPrefab MEMBER dotPrefab)
    Q_PROPERTY(float dotsPerMeter MEMBER dotsPerMeter)
    Q_PROPERTY(int minDots MEMBER minDots)
    Q_PROPERTY(int maxDots MEMBER maxDots)
    Q_PROPERTY(float dotScale MEMBER dotScale)
    Q_PROPERTY(float visualSpeed MEMBER visualSpeed)
    Q_PROPERTY(float spawnHysteresis MEMBER spawnHysteresis)
    Q_PROPERTY(bool hideWhenCloseAndVisible MEMBER hideWhenCloseAndVisible)
    Q_PROPERTY(float hideDistance MEMBER hideDistance)
    Q_PROPERTY(float viewingAngle MEMBER viewingAngle)

public:
    void SetTarget(Engine::Transform* target) override;
    int NumberOfDots() const { return int(dotPool.size()); }

    Ref<Engine::Transform> dotPrefab;
    float dotsPerMeter = 20;
    int minDots = 5;
    int maxDots = 100;
    float dotScale = 0.1F;
    /// Metres a second along the curve.
    float visualSpeed = 0.1F;
    float spawnHysteresis = 0.5F;
    bool hideWhenCloseAndVisible = true;
    float hideDistance = 1;
    /// The full angle of the cone in which the target counts as looked at.
    float viewingAngle = 30;

protected:
    bool HasActiveTarget() const { return HasBothEnds() && targetTransform->IsActiveInHierarchy(); }
    bool IsTargetFound() const;
    void ShowDots(const GuideCurve& curve);
    void ClearDots();

private:
    void FitPool(float wanted);
    void DropLastDot();

    std::vector<Ref<Engine::Transform>> dotPool;
    float animationOffset = 0;
};

} // namespace Tillora
