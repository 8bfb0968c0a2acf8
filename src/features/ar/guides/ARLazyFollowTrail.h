/*
 * Holds the settings of the lagging trail and the state that its damping and line animation carry
 * between frames. The mode has a setter because a change has to prepare the renderer again, while
 * the other settings are plain members read as they are used.
 */
#pragma once

#include "engine/scene3d/drawing/LineRenderer.h"
#include "features/ar/guides/Guide.h"

namespace Tillora {

/// The full guide: a line, dots or both, whose end and bend follow the target and the camera softly.
class ARLazyFollowTrail : public DottedGuide {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TrailMode trailMode READ GetTrailMode WRITE SetTrailMode)
    Q_PROPERTY(int lineSegments MEMBER lineSegments)
    Q_PROPERTY(float lineWidth MEMBER lineWidth)
    /// A `lineColorGradient` of one colour.
    Q_PROPERTY(QColor lineColor READ LineColor WRITE SetLineColor)
    Q_PROPERTY(bool animateLine MEMBER animateLine)
    Q_PROPERTY(float lineAnimSpeed MEMBER lineAnimSpeed)
    Q_PROPERTY(bool roundedEnds MEMBER roundedEnds)
    Q_PROPERTY(int endCapVertices MEMBER endCapVertices)
    Q_PROPERTY(bool smoothCurveTransition MEMBER smoothCurveTransition)
    Q_PROPERTY(float curveSmoothingSpeed MEMBER curveSmoothingSpeed)
    Q_PROPERTY(bool useLazyFollow MEMBER useLazyFollow)
    Q_PROPERTY(float lazyFollowSpeed MEMBER lazyFollowSpeed)
    Q_PROPERTY(float maxLazyFollowSpeed MEMBER maxLazyFollowSpeed)
    Q_PROPERTY(QVector3D lazyFollowOffset MEMBER lazyFollowOffset)
    Q_PROPERTY(float minLazyDistance MEMBER minLazyDistance)
    Q_PROPERTY(float maxLazyDistance MEMBER maxLazyDistance)
    Q_PROPERTY(float lazyFollowSmoothing MEMBER lazyFollowSmoothing)

public:
    enum class TrailMode { Dots, LineRenderer, Both };
    Q_ENUM(TrailMode)

    void SetTarget(Engine::Transform* target) override;
    void ClearTarget();
    TrailMode GetTrailMode() const { return trailMode; }
    void SetTrailMode(TrailMode mode);
    /// Skips the lag, once.
    void SnapToTarget();

    // Fifty segments make 51 points.
    int lineSegments = 50;
    float lineWidth = 0.02F;
    Engine::Gradient lineColorGradient;
    /// Without one, the line is unlit and white.
    Engine::MaterialPtr lineMaterial;
    // The moving fade replaces the gradient, of which only the middle colour is then used.
    bool animateLine = true;
    // Passes a second: 0.25 takes four seconds from start to end.
    float lineAnimSpeed = 0.25F;
    bool roundedEnds = true;
    int endCapVertices = 10;
    bool smoothCurveTransition = true;
    // A rate, whose inverse is the smoothing time: 3 gives a third of a second.
    float curveSmoothingSpeed = 3;
    bool useLazyFollow = true;
    // The speed cap for a small gap, which rises to maxLazyFollowSpeed as the gap nears
    // maxLazyDistance.
    float lazyFollowSpeed = 3;
    float maxLazyFollowSpeed = 10;
    QVector3D lazyFollowOffset;
    // Within this distance of its goal the end rests, so slight jitter of the target does not move
    // it.
    float minLazyDistance = 0.01F;
    float maxLazyDistance = 2;
    // The smoothing time in seconds; smaller values follow more tightly.
    float lazyFollowSmoothing = 0.1F;

protected:
    void OnStart() override { Initialize(); }
    void OnUpdate() override;
    void OnDisable() override { ClearTrail(); }

private:
    QColor LineColor() const { return lineColorGradient.Evaluate(0.5F); }
    // Replaces the whole gradient, alpha keys included.
    void SetLineColor(const QColor& color) { lineColorGradient = {.colorKeys = {{0.0F, color}}}; }
    // Reads the target unchecked, so callers first make sure that there is one.
    QVector3D LazyGoal() const { return targetTransform->Position() + lazyFollowOffset; }
    void Initialize();
    QVector3D FollowTarget();
    void ShowLine(const GuideCurve& curve);
    void ClearTrail();

    TrailMode trailMode = TrailMode::LineRenderer;
    Ref<Engine::LineRenderer> lineRenderer;
    // Empty until the first follow or snap and after each SetTarget; the next follow then starts
    // at the goal.
    std::optional<DampedPoint> lazyFollowPosition;
    DampedPoint smoothControlPoint;
    float lineAnimationTime = 0;
};

} // namespace Tillora
