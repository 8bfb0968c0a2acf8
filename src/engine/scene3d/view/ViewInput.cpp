/*
 * Turns Qt's pointer and key events into calls of Input::Feed, while active. Two event filters
 * supply them: the one on the view takes mouse, touch and wheel events for itself, and the one on
 * the window listens to keys and lets them pass on. The mouse plays one or two fingers, by a
 * gesture that is chosen at the press and kept until the last button is up. Whatever ends the
 * input early must also let go of touches and keys, or they would stay down.
 */
#include "engine/scene3d/view/ViewInput.h"

#include "engine/scene3d/Input.h"
#include "engine/scene3d/view/SceneView.h"

#include <QQuickWindow>

namespace Engine {
namespace {

// Real fingers have ids from 0 up.
constexpr int MouseFinger = -1;
constexpr int SecondMouseFinger = -2;
// How far to the left of the pointer the second finger goes down, in screen points.
constexpr QVector2D FingerGap(160, 0);
// Qt gives wheel angles in eighths of a degree, and a common notch is 15 degrees, so one notch
// feeds 1.
constexpr float WheelNotch = 120;

/// Qt stamps its input events in milliseconds.
double SecondsOf(const QInputEvent& event)
{
    return static_cast<double>(event.timestamp()) / 1000;
}

} // namespace

ViewInput::ViewInput(SceneView& view)
    : QObject(&view)
    , view(view)
{
    view.installEventFilter(this);
    connect(&view, &QQuickItem::windowChanged, this, &ViewInput::Watch);
    // The signal tells of later windows alone. The present one may be null, which Watch accepts.
    Watch(view.window());
}

ViewInput::~ViewInput()
{
    // An inactive input has nothing left to let go of, since SetActive did so when it was switched
    // off.
    if (!active)
        return;
    Input::Feed::CancelTouches();
    Input::Feed::ReleaseKeys();
}

void ViewInput::Watch(QQuickWindow* newWindow)
{
    // The filter must leave the old window, or its keys would still be fed.
    if (window)
        window->removeEventFilter(this);
    window = newWindow;
    if (window)
        window->installEventFilter(this);
}

void ViewInput::SetActive(bool value)
{
    view.setAcceptedMouseButtons(value ? Qt::LeftButton | Qt::RightButton : Qt::NoButton);
    view.setAcceptTouchEvents(value);
    // Acts on the change from active to inactive alone. Without a gesture, the remaining moves and
    // the release of a held button feed nothing.
    if (std::exchange(active, value) && !value) {
        gesture = MouseGesture::None;
        Input::Feed::CancelTouches();
        Input::Feed::ReleaseKeys();
    }
}

bool ViewInput::eventFilter(QObject* watched, QEvent* event)
{
    if (!active)
        return false;
    if (watched == window) {
        HandleWindowEvent(*event);
        return false;
    }
    if (!HandleViewEvent(*event))
        return false;
    // Accepting a press makes the view its grabber, so that the moves and the release come here as
    // well.
    event->accept();
    return true;
}

void ViewInput::HandleWindowEvent(const QEvent& event) const
{
    // Keys let go while another window has the focus are not reported here.
    if (event.type() == QEvent::FocusOut)
        return Input::Feed::ReleaseKeys();
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const bool pressed = event.type() == QEvent::KeyPress;
    const auto* focused = window->activeFocusItem();
    const bool typing = focused && focused->flags() & QQuickItem::ItemAcceptsInputMethod;
    // While an item takes text, presses are withheld but releases still pass, so a key that was
    // down before the typing began does not stick.
    if (!key.isAutoRepeat() && !(pressed && typing))
        Input::Feed::Key(static_cast<Qt::Key>(key.key()), pressed);
}

bool ViewInput::HandleViewEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        HandleTouch(static_cast<const QTouchEvent&>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        HandleMouse(static_cast<const QMouseEvent&>(event));
        return true;
    case QEvent::Wheel:
        Input::Feed::Wheel(static_cast<float>(static_cast<const QWheelEvent&>(event).angleDelta().y()) / WheelNotch);
        return true;
    case QEvent::TouchCancel:
        Input::Feed::CancelTouches();
        return true;
    default:
        return false;
    }
}

void ViewInput::HandleTouch(const QTouchEvent& event) const
{
    const double time = SecondsOf(event);
    for (const auto& point : event.points()) {
        // The feed expects Y to grow upward from the bottom of the view, while Qt's points grow
        // downward.
        const QVector2D position = view.ToScreen(point.position());
        if (point.state() == QEventPoint::Pressed)
            Input::Feed::Press(point.id(), position, time);
        else if (point.state() == QEventPoint::Released)
            Input::Feed::Release(point.id(), position, time);
        else
            Input::Feed::Move(point.id(), position, time);
    }
}

void ViewInput::HandleMouse(const QMouseEvent& event)
{
    const QVector2D position = view.ToScreen(event.position());
    const double time = SecondsOf(event);
    // True for the first button alone. A second one pressed during a gesture falls through to the
    // last branch and counts as a move.
    if (event.type() == QEvent::MouseButtonPress && event.buttons() == event.button()) {
        if (event.button() == Qt::RightButton)
            gesture = MouseGesture::TwoTogether;
        else
            gesture = event.modifiers() & Qt::ControlModifier ? MouseGesture::TwoOpposed : MouseGesture::OneFinger;
        pressPosition = position;
        FeedMouse(Input::Feed::Press, position, time);
    } else if (event.buttons() == Qt::NoButton) {
        FeedMouse(Input::Feed::Release, position, time);
        // Cleared after the release, because FeedMouse needs the gesture to know which fingers to
        // lift.
        gesture = MouseGesture::None;
    } else {
        FeedMouse(Input::Feed::Move, position, time);
    }
}

void ViewInput::FeedMouse(Feeder feed, const QVector2D& position, double time) const
{
    // Moves and releases without a press that began here are dropped.
    if (gesture != MouseGesture::None)
        feed(MouseFinger, position, time);
    // The second finger keeps its distance, so both move as one.
    if (gesture == MouseGesture::TwoTogether)
        feed(SecondMouseFinger, position - FingerGap, time);
    else if (gesture == MouseGesture::TwoOpposed)
        feed(SecondMouseFinger, 2 * pressPosition - position - FingerGap, time);
}

} // namespace Engine
