/*
 * Fits an item to the part of the window that the system's bars leave free, less the insets.
 * OnStart connects changes of the offsets, the parent's size and the screen's available area to
 * ApplySafeArea, which computes the place anew from current values.
 */
#include "toolkit/layout/UISafezoneFormatter.h"

#include <QQuickWindow>
#include <QScreen>

namespace Tillora {
namespace {

/// In the window's own frame. Only a window that covers the screen can lie under the system's bars.
QRectF SafeArea(const QWindow& window)
{
    const QRect whole = window.geometry();
    const QRect safe =
        window.visibility() == QWindow::FullScreen ? whole & window.screen()->availableGeometry() : whole;
    // Both rectangles are in screen coordinates until here. If the free area starts 80 below the
    // window's top, the result starts at y = 80.
    return safe.translated(-whole.topLeft());
}

} // namespace

void UISafezoneFormatter::OnStart()
{
    connect(this, &Component::changed, this, &UISafezoneFormatter::ApplySafeArea);
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(rectTransform->parentItem(), resized, this, &UISafezoneFormatter::ApplySafeArea);
    if (const auto* window = rectTransform->window())
        connect(window->screen(), &QScreen::availableGeometryChanged, this, &UISafezoneFormatter::ApplySafeArea);
    ApplySafeArea();
}

void UISafezoneFormatter::ApplySafeArea()
{
    const auto* window = rectTransform ? rectTransform->window() : nullptr;
    // An empty window would make the scale below divide by zero.
    if (!window || window->size().isEmpty())
        return;
    const QMarginsF insets(UILeftOffset, UITopOffset, UIRightOffset, UIBottomOffset);
    const QSizeF room = rectTransform->parentItem()->size();
    // Insets go from device pixels to window units, then everything is scaled to the parent: 200
    // pixels at a ratio of 2 are 100 units, and 50 in a parent half as high as the window.
    const QRectF place = QTransform::fromScale(room.width() / window->width(), room.height() / window->height())
                             .mapRect(SafeArea(*window) - insets / window->devicePixelRatio());
    rectTransform->setPosition(place.topLeft());
    rectTransform->setSize(place.size());
}

} // namespace Tillora
