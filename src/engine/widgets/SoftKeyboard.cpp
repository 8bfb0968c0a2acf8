/*
 * Reports the on-screen keyboard from Qt's platform name and input method. A simulated height,
 * once set, overrides all of that in each query.
 */
#include "engine/widgets/SoftKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWindow>

namespace Engine::SoftKeyboard {
namespace {

std::optional<qreal> simulated;

} // namespace

bool Exists()
{
    const QString platform = QGuiApplication::platformName();
    return simulated || platform == "android" || platform == "ios" || qgetenv("QT_IM_MODULE") == "qtvirtualkeyboard";
}

bool IsVisible()
{
    return simulated || QGuiApplication::inputMethod()->isVisible();
}

qreal Height(const QWindow* window)
{
    if (simulated || !window || !IsVisible())
        return simulated.value_or(0);
    // Qt gives the rectangle in logical pixels: a height of 300 at a ratio of 2 returns 600.
    return QGuiApplication::inputMethod()->keyboardRectangle().height() * window->devicePixelRatio();
}

void Simulate(std::optional<qreal> height)
{
    simulated = height;
}

} // namespace Engine::SoftKeyboard
