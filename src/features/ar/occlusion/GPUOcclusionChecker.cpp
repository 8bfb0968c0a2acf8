/*
 * Every fifth update, compares points in the target's box with the depth image to decide whether
 * real surfaces hide it. IsTargetInView first rejects a target that lies wholly beyond one side of
 * the view. CheckOcclusion then counts hidden points, and OnUpdate turns their share into a flag
 * and a text.
 */
#include "features/ar/occlusion/GPUOcclusionChecker.h"

namespace Tillora {
namespace {

constexpr unsigned Behind = 1;

/// A bit for each side of the view that the point is beyond.
unsigned SidesPassed(const QVector3D& viewport)
{
    // With the division by the depth undone, the tests hold behind the camera too.
    const float depth = viewport.z();
    // Viewport x 1.5 at depth 2 becomes 3, which exceeds 2 and sets the bit worth 4.
    const QVector2D point = viewport.toVector2D() * depth;
    return (depth <= 0 ? Behind : 0) | (point.x() < 0) << 1 | (point.x() > depth) << 2 | (point.y() < 0) << 3
        | (point.y() > depth) << 4;
}

} // namespace

void GPUOcclusionChecker::OnWake()
{
    if (!Instance)
        Instance = this;
}

void GPUOcclusionChecker::OnUpdate()
{
    frameCounter = (frameCounter + 1) % FRAME_INTERVAL;
    if (frameCounter != 0)
        return;
    const auto depth = occlusionManager && IsTargetInView() ? occlusionManager->EnvironmentDepth() : nullptr;
    if (!depth)
        return Set(isOccluded, false);

    const float ratio = CheckOcclusion(*depth);
    // With a threshold of 0.2, one hidden point (0.125) is too few and two (0.25) are enough.
    Set(isOccluded, ratio >= requiredOcclusionPercentage);
    const QString name = targetRenderer->Name();
    const int percent = qRound(ratio * 100);
    const QString verdict = isOccluded ? Format("{0} is Occluded. Ratio: {1} %", name, percent)
                                       : Format("{0} is not Occluded. Ratio: {1} %", name, percent);
    Log::Info("{0}", verdict);
    Set(occlusionText, verdict);
}

GPUOcclusionChecker::Corners GPUOcclusionChecker::ProjectCorners(float scale) const
{
    const Engine::Bounds box = targetRenderer->WorldBounds();
    Corners corners;
    for (int index = 0; index < NUM_POINTS; ++index) {
        // Each bit of the index picks a side on one axis: 5 gives (-1, 1, -1).
        const QVector3D signs(index & 4 ? -1 : 1, index & 2 ? -1 : 1, index & 1 ? -1 : 1);
        corners[index] = arCamera->WorldToViewportPoint(box.center + box.extents * signs * scale);
    }
    return corners;
}

bool GPUOcclusionChecker::IsTargetInView() const
{
    if (!arCamera || !targetRenderer || !targetRenderer->IsActiveAndEnabled())
        return false;
    // A bit survives only if every corner is beyond that same side, so a box that surrounds the
    // view still counts as in view.
    unsigned passedByAll = ~0U;
    for (const QVector3D& corner : ProjectCorners(1))
        passedByAll &= SidesPassed(corner);
    return passedByAll == 0;
}

float GPUOcclusionChecker::CheckOcclusion(const Engine::XrDepthImage& depth) const
{
    const auto isHidden = [&](const QVector3D& point) {
        // The view test comes first so that depth is looked up only inside the image. Points
        // outside count as not hidden, yet the divisor stays eight.
        return SidesPassed(point) == 0 && point.z() > depth.At(point.toVector2D()) + occlusionThreshold;
    };
    return float(std::ranges::count_if(ProjectCorners(scaleFactor), isHidden)) / NUM_POINTS;
}

} // namespace Tillora
