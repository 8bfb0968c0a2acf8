/*
 * Keeps the list of enabled cameras and converts points between screen, viewport and world. The
 * conversions use the transform's position and directions, with +Z as depth, and scale by
 * `HalfFrame`. The list holds plain pointers in the order of enabling, so `OnDisable` has to take
 * out what `OnEnable` put in.
 */
#include "engine/scene3d/view/Camera.h"

#include "engine/scene3d/view/SceneView.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Camera*> enabledCameras;

} // namespace

Camera* Camera::Main()
{
    auto* tagged = FindWithTag(QStringLiteral("MainCamera"));
    return tagged || enabledCameras.empty() ? tagged : enabledCameras.front();
}

Camera* Camera::FindWithTag(const QString& tag)
{
    const auto found = std::ranges::find_if(
        enabledCameras, [&tag](const Camera* camera) { return camera->GetTransform()->Tag() == tag; });
    return found == enabledCameras.end() ? nullptr : *found;
}

void Camera::OnEnable()
{
    if (!GetTransform())
        return Log::Error("A camera must be on a transform");
    enabledCameras.push_back(this);
    emit changed();
}

void Camera::OnDisable()
{
    std::erase(enabledCameras, this);
    emit changed();
}

QVector2D Camera::ScreenCenter() const
{
    return QVector2D(QPointF(screenSize.width(), screenSize.height()) / 2);
}

QVector2D Camera::HalfFrame() const
{
    const float height = std::tan(qDegreesToRadians(fieldOfView) / 2);
    // With 60 degrees and a screen of 412 by 892, the height is 0.577 and the width 0.267.
    return {height * static_cast<float>(screenSize.width() / screenSize.height()), height};
}

Ray Camera::ScreenPointToRay(const QVector2D& point) const
{
    // On that screen the centre (206, 446) becomes (0, 0), straight ahead, and the top right
    // corner (412, 892) becomes (1, 1) times the half frame.
    const QVector3D direction((point / ScreenCenter() - QVector2D(1, 1)) * HalfFrame(), 1);
    return {GetTransform()->Position(), GetTransform()->TransformDirection(direction.normalized())};
}

QVector3D Camera::WorldToViewportPoint(const QVector3D& point) const
{
    // Nearer to the camera's plane than a micrometre counts as a micrometre: far out, in the point's own direction,
    // and still finite for any point of a site.
    constexpr float Nearest = 1e-6F;
    const QVector3D seen = GetTransform()->InverseTransformDirection(point - GetTransform()->Position());
    const float depth = seen.z() < 0 ? std::min(seen.z(), -Nearest) : std::max(seen.z(), Nearest);
    // The limited depth serves only as the divisor; Z gives the true one, so callers can still
    // tell front from behind.
    return QVector3D((seen.toVector2D() / depth / HalfFrame() + QVector2D(1, 1)) / 2, seen.z());
}

QVector3D Camera::WorldToScreenPoint(const QVector3D& point) const
{
    return WorldToViewportPoint(point) * QVector3D(ScreenCenter() * 2, 1);
}

SceneView* Camera::View() const
{
    return view;
}

Async<QImage> Camera::Capture(QSize size) const
{
    if (!view)
        co_return {};
    co_return co_await view->Capture(size);
}

} // namespace Engine
