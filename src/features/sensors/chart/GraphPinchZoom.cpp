/*
 * Turns finger positions and keys into changes of the chart's view. `HandleTouches` sorts fingers
 * into pinch, tap and drag, while a key starts a routine that runs frame by frame until no key is
 * held. Both end in `Zoom`, `Pan` or `ResetZoom`. The chart holds the view itself; kept here are
 * the full range and the state of the gesture.
 */
#include "features/sensors/chart/GraphPinchZoom.h"

#include <QLineF>

namespace Tillora {

void GraphPinchZoom::OnEnable()
{
    Listen(input->OnTouches, &GraphPinchZoom::HandleTouches);
    Listen(input->OnKeyDown, &GraphPinchZoom::HandleKeyDown);
}

void GraphPinchZoom::OnGraphDataChanged(int pointCount)
{
    hasRange = true;
    // Eight points have seven steps between them; none or one still gives a range of 1.
    fullHorizontalRange = std::max(1, pointCount - 1);
    ResetZoom();
}

void GraphPinchZoom::ResetZoom()
{
    graph->SetAutomaticView();
    SetScrollLocked(false);
}

void GraphPinchZoom::Zoom(double factor)
{
    const double current = graph->IsAutomaticView() ? fullHorizontalRange : graph->ViewSize();
    // A factor below 1 zooms in: of a range of 100, 0.5 shows 50. With three points the range is
    // 2, which the least size already fills, so each zoom ends in a reset.
    const double size = std::max(minHorizontalViewSize, current * factor);
    if (size >= fullHorizontalRange)
        ResetZoom();
    else
        SetClampedView(graph->ScrollOffset(), size);
}

void GraphPinchZoom::Pan(double units)
{
    if (!graph->IsAutomaticView())
        SetClampedView(graph->ScrollOffset() + units, graph->ViewSize());
}

void GraphPinchZoom::SetClampedView(double offset, double size)
{
    // With a range of 100 and a size of 25 the offset stays within 0 to 75. The inner `max`
    // matters because `std::clamp` is undefined when its upper bound is below its lower.
    graph->SetView(std::clamp(offset, 0.0, std::max(0.0, fullHorizontalRange - size)), size);
}

void GraphPinchZoom::HandleKeyDown(int key)
{
    if (!hasRange)
        return;
    // The running routine reads the keys anew each frame, so a second key needs no second routine,
    // which would double the speed.
    if (key == resetKey)
        ResetZoom();
    else if (!keyRoutine)
        keyRoutine = StartRoutine(FollowHeldKeys());
}

Routine GraphPinchZoom::FollowHeldKeys()
{
    while (input->IsAnyKeyHeld()) {
        co_await NextFrame();
        // Scaling by the frame time keeps the speed independent of the frame rate: at a speed of
        // 3, a frame of 0.02 seconds zooms in by 0.94.
        const double seconds = Clock::DeltaTime();
        if (input->IsKeyHeld(zoomInKey))
            Zoom(1 - zoomSpeed * seconds);
        if (input->IsKeyHeld(zoomOutKey))
            Zoom(1 + zoomSpeed * seconds);
        if (input->IsKeyHeld(panLeftKey))
            Pan(-panSpeed * seconds);
        if (input->IsKeyHeld(panRightKey))
            Pan(panSpeed * seconds);
    }
}

void GraphPinchZoom::HandleTouches(const QList<QPointF>& touches)
{
    // Each finger that lands or leaves begins a new gesture.
    const qsizetype before = std::exchange(touchCount, touches.size());
    if (before != touchCount) {
        isPinching = isTouchPanning = touchDirectionDecided = false;
        touchStartPos = lastTouchPos = touches.value(0);
        // Comes before the early return, so that lifting the fingers, or `OnDisable` with its
        // empty list, frees the page.
        SetScrollLocked(false);
    }
    if (!hasRange)
        return;

    if (touchCount == 2) {
        HandlePinch(QLineF(touches[0], touches[1]).length());
    } else if (touchCount == 1 && !graph->IsAutomaticView() && graph->ViewSize() < fullHorizontalRange - 0.01) {
        // A finger left over from a pinch has not just landed, so it is no tap and begins a fresh
        // drag.
        if (before == 0)
            HandleTap();
        else
            HandleDrag(touches[0]);
    }
}

void GraphPinchZoom::HandlePinch(double distance)
{
    // The first call of a pinch only records the distance, as the stored one belongs to an earlier
    // gesture. After that, 20 pixels of spread at 0.003 give a factor of 0.94.
    const double spread = distance - std::exchange(lastPinchDistance, distance);
    if (std::exchange(isPinching, true) && std::abs(spread) >= 0.5)
        Zoom(1 - spread * pinchZoomSpeed);
    SetScrollLocked(true);
}

void GraphPinchZoom::HandleTap()
{
    const double now = Clock::RealTime();
    if (doubleTapToReset && lastTapTime && now - *lastTapTime < doubleTapTime)
        ResetZoom();
    lastTapTime = now;
}

void GraphPinchZoom::HandleDrag(QPointF position)
{
    // The direction is decided once for each gesture. A mostly vertical drag leaves the page free
    // to scroll; a horizontal one locks it and pans.
    if (!touchDirectionDecided) {
        const QLineF travel(touchStartPos, position);
        if (travel.length() < panThreshold)
            return;
        touchDirectionDecided = true;
        isTouchPanning = std::abs(travel.dx()) > std::abs(travel.dy());
        SetScrollLocked(isTouchPanning);
    }
    const double movement = position.x() - std::exchange(lastTouchPos, position).x();
    // The view moves against the finger: 40 pixels to the right on a chart 400 wide showing 20
    // units pan by -2.
    if (isTouchPanning && graph->width() >= 1)
        Pan(-movement / graph->width() * graph->ViewSize());
}

void GraphPinchZoom::SetScrollLocked(bool locked)
{
    if (std::exchange(scrollRectLocked, locked) == locked)
        return;
    // The area is looked up on locking and kept, so that unlocking frees the same one.
    if (locked)
        parentScrollRect = Engine::ScrollArea::Around(graph);
    if (parentScrollRect)
        parentScrollRect->interactive = !locked;
}

} // namespace Tillora
