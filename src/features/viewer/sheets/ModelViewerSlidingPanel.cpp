/*
 * Opens and closes a panel by animating `slide` and `fade`, and watches the whole window for a
 * closing swipe while it is open. `isOpen` changes at once, before the animation has run.
 */
#include "features/viewer/sheets/ModelViewerSlidingPanel.h"

#include "engine/tween/Tween.h"

#include <QQuickWindow>

namespace Tillora {

void ModelViewerSlidingPanel::Open()
{
    if (isOpen || !CanOpen())
        return;
    lastToggleTime = Clock::RealTime();
    SlideTo(true);
}

void ModelViewerSlidingPanel::Close()
{
    constexpr double LeastSecondsOpen = 0.15;
    if (isOpen && Clock::RealTime() - lastToggleTime >= LeastSecondsOpen)
        SlideTo(false);
}

void ModelViewerSlidingPanel::SlideTo(bool open)
{
    Set(isOpen, open);
    const qreal end = open ? 1 : 0;
    Engine::Tween::Property(this, "slide", end, slideDuration).SetEase(slideEase);
    Engine::Tween::Property(this, "fade", end, slideDuration);

    swipeStartPos.reset();
    // Without a window the panel still slides, but no swipe can close it.
    if (auto* window = panelRect ? panelRect->window() : nullptr)
        open ? window->installEventFilter(this) : window->removeEventFilter(this);
}

bool ModelViewerSlidingPanel::eventFilter(QObject*, QEvent* event)
{
    // Called only for mouse and touch events, as the cast is valid for pointer events alone.
    const auto position = [event] { return static_cast<QPointerEvent*>(event)->point(0).scenePosition(); };
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        swipeStartPos = position();
    } else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd) {
        const auto start = std::exchange(swipeStartPos, {});
        // Counts only the part along the closing direction: with (0, 1), 160 down and 90 sideways
        // gives 160.
        if (start && QPointF::dotProduct(position() - *start, ClosingDirection()) > swipeThreshold)
            Close();
    }
    // Lets the event go on to the items below.
    return false;
}

} // namespace Tillora
