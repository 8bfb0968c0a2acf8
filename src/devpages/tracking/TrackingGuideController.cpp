/*
 * Works out how wide a 21 cm sheet appears on screen at the chosen distance and scales the guide
 * to match.
 */
#include "devpages/tracking/TrackingGuideController.h"

namespace Tillora {

void TrackingGuideController::UpdateGuideSize() const
{
    if (!arCamera || !guideRectTransform)
        return;
    constexpr double ImageWidth = 0.21;
    const QSizeF screen = arCamera->ScreenSize();
    const double distance = ImageWidth * distanceToWidthRatio;
    const double frustumWidth =
        screen.width() / screen.height() * 2 * distance * std::tan(qDegreesToRadians(arCamera->FieldOfView()) / 2);
    // With a 60° vertical view, a 500x1000 screen and ratio 4, the distance is 0.84 m and the view
    // 0.485 m wide, giving about 216.5 px.
    const double exactWidth = ImageWidth / frustumWidth * screen.width();
    // QQuickItem's width ignores its scale, so repeated calls don't add up.
    const double baseWidth = guideRectTransform->width();
    const double scale = paddingMultiplier * exactWidth / baseWidth;
    guideRectTransform->setScale(scale);

    Log::Info("Input Width: {0}m | Distance: {1}m | Frustum Width: {2}m", ImageWidth, distance, frustumWidth);
    Log::Info("Exact UI Width: {0}px | Padded UI Width: {1}px | Final Scale: {2}", exactWidth,
              paddingMultiplier * exactWidth, scale);
}

} // namespace Tillora
