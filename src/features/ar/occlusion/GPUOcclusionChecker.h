#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/drawing/Renderer.h"
#include "engine/scene3d/view/Camera.h"
#include "engine/xr/managers/XrOcclusionManager.h"

namespace Tillora {

/// Tells whether real surfaces hide a virtual object, from eight points in its box. Providers deliver their depth
/// image in main memory, so the points are looked up there: that costs less than a round trip to the graphics card.
class GPUOcclusionChecker : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Renderer* targetRenderer MEMBER targetRenderer)
    Q_PROPERTY(Engine::Camera* arCamera MEMBER arCamera)
    Q_PROPERTY(Engine::XrOcclusionManager* occlusionManager MEMBER occlusionManager)
    Q_PROPERTY(float occlusionThreshold MEMBER occlusionThreshold)
    Q_PROPERTY(float requiredOcclusionPercentage MEMBER requiredOcclusionPercentage)
    Q_PROPERTY(float scaleFactor MEMBER scaleFactor)
    /// Of the last test that could be made.
    Q_PROPERTY(QString occlusionText MEMBER occlusionText NOTIFY changed)
    Q_PROPERTY(bool isOccluded READ IsOccluded NOTIFY changed)

public:
    static constexpr int FRAME_INTERVAL = 5;
    static constexpr int NUM_POINTS = 8;

    /// The first checker.
    static inline Ref<GPUOcclusionChecker> Instance;

    /// False while the target cannot be tested.
    bool IsOccluded() const { return isOccluded; }

    Ref<Engine::Renderer> targetRenderer;
    Ref<Engine::Camera> arCamera;
    Ref<Engine::XrOcclusionManager> occlusionManager;
    /// How many metres behind a real surface a point must be.
    float occlusionThreshold = 0.05F;
    float requiredOcclusionPercentage = 0.2F;
    /// How far towards the box's corners the points lie.
    float scaleFactor = 0.9F;
    QString occlusionText;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    /// Viewport points with their depth.
    using Corners = std::array<QVector3D, NUM_POINTS>;

    Corners ProjectCorners(float scale) const;
    bool IsTargetInView() const;
    /// The share of the points that are hidden.
    float CheckOcclusion(const Engine::XrDepthImage& depth) const;

    bool isOccluded = false;
    int frameCounter = 0;
};

} // namespace Tillora
