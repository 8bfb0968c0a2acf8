/*
 * On each update, turns the tracked objects outside the camera's view into directions from the
 * screen's centre, clusters them, and puts one pooled indicator per cluster on the padded screen
 * edge. Without a camera the object list is empty, so the whole pool is switched off and
 * EdgePoint, which needs the camera, is not reached.
 */
#include "features/ar/indicators/OffScreenIndicatorManager.h"

namespace Tillora {

void ClusterIndicatorUI::UpdateVisuals(const AngleCluster& cluster)
{
    Set(countText, QString::number(cluster.Objects.size()));
    // Angles count from the right and the arrow is drawn pointing up, which is 90: a mean of 90
    // needs no turn, a mean of 0 needs -90.
    Set(arrowPivot, cluster.MeanAngle - 90);
}

void OffScreenIndicatorManager::AddTrackedObject(Engine::Transform* object)
{
    // A second entry for the same object would be counted twice in its cluster.
    if (object && std::ranges::none_of(trackedElements, [object](const auto& tracked) { return tracked == object; }))
        trackedElements.emplace_back(object);
}

void OffScreenIndicatorManager::RemoveTrackedObject(Engine::Transform* object)
{
    std::erase_if(trackedElements, [object](const auto& tracked) { return tracked == object; });
}

void OffScreenIndicatorManager::SetTrackedObjects(const std::vector<Engine::Transform*>& objects)
{
    // Null entries drop out in the next OnUpdate; keeping the entries distinct is up to the
    // caller.
    trackedElements.assign(objects.begin(), objects.end());
}

void OffScreenIndicatorManager::OnStart()
{
    if (!mainCamera)
        mainCamera = Engine::Camera::Main();
}

void OffScreenIndicatorManager::OnUpdate()
{
    // Must come before the projection, which dereferences each entry that is left.
    std::erase_if(trackedElements, [](const auto& tracked) { return !tracked; });
    Show(ClusterByAngle(OffScreenObjects(), mergeAngleThreshold));
}

std::vector<OffScreenObject> OffScreenIndicatorManager::OffScreenObjects() const
{
    if (!mainCamera)
        return {};
    const QSizeF screen = mainCamera->ScreenSize();
    std::vector<OffScreenObject> objects;
    for (const auto& tracked : trackedElements) {
        const QVector3D point = mainCamera->WorldToScreenPoint(tracked->Position());
        // A point exactly on the border counts as outside.
        if (point.z() > 0 && point.x() > 0 && point.x() < screen.width() && point.y() > 0
            && point.y() < screen.height())
            continue;
        // What is behind the camera is projected to the opposite side.
        const QVector2D direction = (point.toVector2D() - mainCamera->ScreenCenter()) * (point.z() < 0 ? -1 : 1);
        // The stored position is the raw projection; only the angle takes the flip into account.
        objects.push_back({tracked, point.toVector2D(), AngleOf(direction.toPointF())});
    }
    return objects;
}

void OffScreenIndicatorManager::Show(const std::vector<AngleCluster>& clusters)
{
    std::vector<float> angles;
    for (const auto& cluster : clusters)
        angles.push_back(cluster.MeanAngle);
    // Moves the indicators only. The clusters keep their means, so an arrow still shows the true
    // direction after its indicator was pushed aside.
    angles = SeparateAngles(std::move(angles), minAngleSeparation, layoutIterations);

    // The pool only grows; surplus indicators are switched off below and used again later.
    while (activeIndicators.Count() < std::ssize(clusters))
        activeIndicators.Add<ClusterIndicatorUI>();
    for (int index = 0; index < activeIndicators.Count(); ++index) {
        auto* indicator = activeIndicators.At<ClusterIndicatorUI>(index);
        const bool used = index < std::ssize(clusters);
        if (used) {
            indicator->PlaceAt(EdgePoint(angles[index]));
            indicator->UpdateVisuals(clusters[index]);
        }
        // Activated after it was placed and filled, so that it does not appear with the values of
        // an earlier cluster.
        indicator->SetNodeActive(used);
    }
}

QPointF OffScreenIndicatorManager::EdgePoint(float angle) const
{
    constexpr double FarOutside = 10'000;
    const QSizeF screen = mainCamera->ScreenSize();
    // Each coordinate is limited on its own, so diagonal directions end in a corner: on a 1920 by
    // 1080 screen centred at (960, 540), with the default paddings, 45 degrees gives (1820, 980).
    const QPointF far = mainCamera->ScreenCenter().toPointF() + DirectionAt(angle) * FarOutside;
    // Not std::clamp: in a small window the paddings overlap.
    const auto within = [](double value, double low, double high) { return std::min(std::max(value, low), high); };
    return {within(far.x(), screenEdgePadding, screen.width() - screenEdgePadding),
            within(far.y(), safeAreaBottom + screenBottomPadding, screen.height() - screenEdgePadding)};
}

} // namespace Tillora
