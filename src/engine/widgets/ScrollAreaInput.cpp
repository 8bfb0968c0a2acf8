// How a scroll area reads the pointer, the wheel and the keys.

#include "engine/widgets/ScrollArea.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

namespace Engine {
namespace {

// Qt gives wheel angles in eighths of a degree, with 120 for one notch of a common mouse wheel: an
// angle of 240 becomes 240 / 120 * 72 = 144 pixels.
constexpr qreal WheelNotch = 120;
constexpr qreal PixelsPerNotch = 72;
constexpr qreal PageShare = 0.9;
constexpr qreal CatchSpeed = 250; // a press on content faster than this only stops it

// Press() starts no gesture on a text item that has the focus, so dragging inside it stays with
// the text.
bool IsBeingEdited(const QQuickItem* item)
{
    return item->hasActiveFocus() && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

/// A slider, a text selection or a pinch keeps its pointer; a button does not.
bool KeepsPointer(const QObject* grabber)
{
    if (const auto* item = qobject_cast<const QQuickItem*>(grabber))
        return item->keepMouseGrab() || item->keepTouchGrab();
    // A grabber that is no item is a pointer handler. With no grabber at all, the cast gives null
    // too and the result is false.
    return grabber && !grabber->inherits("QQuickTapHandler");
}

} // namespace

// True keeps the event from the child that was to receive it; false lets the child have it as
// well.
bool ScrollArea::childMouseEventFilter(QQuickItem* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return HandlePointer(receiver, static_cast<QPointerEvent*>(event));
    default:
        return false;
    }
}

// Takes the events sent to the area itself. They are accepted whatever HandlePointer() returns,
// because Qt sends the later moves and the release only to an item that accepted the press. A
// cancelled touch brings no release, so its gesture ends here.
void ScrollArea::HandleOwnPointer(QPointerEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        EndGesture();
    else
        HandlePointer(this, event);
    event->accept();
}

bool ScrollArea::HandlePointer(QQuickItem* receiver, QPointerEvent* event)
{
    const bool claimed = gesture && gesture->claimed;
    // A lone new press replaces a gesture that is not yet a drag, but cannot interrupt a claimed
    // one.
    if (!claimed && event->pointCount() == 1 && event->point(0).state() == QEventPoint::Pressed)
        return Press(receiver, event);

    const auto* point = gesture ? event->pointById(gesture->pointId) : nullptr;
    if (!point)
        return false;
    if (point->state() != QEventPoint::Released)
        return Move(receiver, event, *point);
    // The release that ends a drag is withheld from the child, so a button under the finger is not
    // clicked. The claim was read above because EndGesture() clears it.
    EndGesture();
    return claimed;
}

bool ScrollArea::Press(QQuickItem* receiver, QPointerEvent* event)
{
    gesture.reset();
    if (!interactive || IsBeingEdited(receiver))
        return false;
    const auto& point = event->point(0);
    const bool caught = std::abs(velocity) > CatchSpeed;
    StopMovement();
    // Catching moving content takes the pointer and hides the press from the child. The gesture
    // still starts unclaimed, so the same finger can go on to drag.
    if (caught) {
        event->setExclusiveGrabber(point, this);
        event->accept();
    }
    gesture = Gesture{point.id(), point.scenePosition()};
    return caught;
}

bool ScrollArea::Move(QQuickItem* receiver, QPointerEvent* event, const QEventPoint& point)
{
    const QPointF position = point.scenePosition();
    const QPointF step = position - gesture->last;
    // Once claimed, a step is the distance since the previous move. Before that, the last position
    // stays at the press, so small moves add up: with a drag distance of 10, moves of 4 pixels
    // give 4, 8 and then 12, which passes.
    if (gesture->claimed) {
        gesture->last = position;
        Drag(step);
        return false; // a tap handler must see the move to give up
    }

    if (std::hypot(step.x(), step.y()) < QGuiApplication::styleHints()->startDragDistance())
        return false;
    const auto* grabber = event->exclusiveGrabber(point);
    // Giving up lasts until the next press: without a gesture, HandlePointer() finds no point for
    // the moves that follow.
    if (!Wants(step) || InnerAreaWants(receiver, step) || KeepsPointer(grabber)) {
        gesture.reset();
        return false;
    }
    event->setExclusiveGrabber(point, this);
    // These flags stop other items from taking the pointer over, and make KeepsPointer() true of
    // this area, so that an area around it gives up.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    gesture = Gesture{point.id(), position, true};
    BeginDrag(step);
    Drag(step);
    return grabber != nullptr;
}

bool ScrollArea::Wants(QPointF step) const
{
    if (!interactive)
        return false;
    // Transposing swaps x and y, which yields the part across the axis. In a horizontal area a
    // step of (10, 3) compares 10 with 3 and passes; a tie passes too. A handler for the start of
    // a drag admits steps in any direction, even with nothing to scroll.
    const bool alongAxis = std::abs(Along(step)) >= std::abs(Along(step.transposed()));
    return OnDragStarting.HasHandlers() || (alongAxis && (alwaysDraggable || MaxOffset() > 0));
}

bool ScrollArea::InnerAreaWants(QQuickItem* receiver, QPointF step) const
{
    // Only an inner area that follows a gesture itself can win, so a carousel takes the sideways
    // drags and leaves the others to the page around it.
    for (auto* item = receiver; item && item != this; item = item->parentItem()) {
        if (const auto* inner = qobject_cast<ScrollArea*>(item); inner && inner->gesture && inner->Wants(step))
            return true;
    }
    return false;
}

void ScrollArea::EndGesture()
{
    if (const auto ended = std::exchange(gesture, {}); !ended || !ended->claimed)
        return;
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
    EndDrag();
}

void ScrollArea::wheelEvent(QWheelEvent* event)
{
    QPointF distance = event->pixelDelta();
    if (distance.isNull())
        distance = QPointF(event->angleDelta()) / WheelNotch * PixelsPerNotch;
    // A plain wheel turns a carousel with Shift, or when there is no page around it to scroll.
    if (horizontal && distance.x() == 0 && (event->modifiers().testFlag(Qt::ShiftModifier) || !Around(this)))
        distance = distance.transposed();
    // Turning the wheel up gives a positive distance but must lower the offset, hence the minus.
    ScrollByUser(-Along(distance), event);
}

void ScrollArea::keyPressEvent(QKeyEvent* event)
{
    // Gives 1, -1 or, for other keys, 0, which ScrollByUser() leaves unaccepted. With a viewport
    // of 800, a page moves 720 and keeps 80 in sight.
    const int pages = (event->key() == Qt::Key_PageDown) - (event->key() == Qt::Key_PageUp);
    ScrollByUser(pages * PageShare * ViewportSize(), event);
}

/// An area that is at its end leaves the event to the one around it.
void ScrollArea::ScrollByUser(qreal distance, QEvent* event)
{
    const bool moves = interactive && !dragging && (distance < 0 ? offset > 0 : distance > 0 && offset < MaxOffset());
    event->setAccepted(moves);
    if (moves)
        SetOffset(offset + distance);
}

void ScrollArea::RevealFocus()
{
    // What takes the focus from a press must stay under the finger.
    auto* focused = window() ? window()->activeFocusItem() : nullptr;
    if (focused && !gesture && content->isAncestorOf(focused))
        Reveal(focused);
}

} // namespace Engine
