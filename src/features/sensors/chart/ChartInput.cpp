/*
 * Turns touch, mouse and key events into a list of finger positions and a set of held keys.
 * Touches come to the item itself and are kept by finger id, so that each event can raise the full
 * list. Keys come through an event filter on the window and pass to `HandleKey`.
 */
#include "features/sensors/chart/ChartInput.h"

#include <QQuickWindow>

namespace Tillora {

ChartInput::ChartInput(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ChartInput::touchEvent(QTouchEvent* event)
{
    // A cancelled touch sends no releases, so all fingers are dropped at once.
    if (event->type() == QEvent::TouchCancel)
        return touchUngrabEvent();
    // An event need not list every finger that is down.
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Released)
            fingers.remove(point.id());
        else if (point.state() != QEventPoint::Stationary)
            fingers[point.id()] = point.scenePosition();
    }
    OnTouches.Raise(fingers.values());
    event->accept();
}

void ChartInput::touchUngrabEvent()
{
    fingers.clear();
    OnTouches.Raise({});
}

void ChartInput::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // The window is null when the item leaves its scene. Held keys are forgotten on a change of
    // visibility because `HandleKey` ignores releases while hidden, and a key let go then would
    // stay held.
    if (change == ItemSceneChange && data.window)
        data.window->installEventFilter(this); // the keys work wherever the focus is
    else if (change == ItemVisibleHasChanged)
        heldKeys.clear();
}

bool ChartInput::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        HandleKey(*static_cast<QKeyEvent*>(event));
    else if (event->type() == QEvent::FocusOut)
        heldKeys.clear(); // their release goes to another window
    // False lets the event travel on to whatever has the focus.
    return false;
}

void ChartInput::HandleKey(const QKeyEvent& event)
{
    if (event.isAutoRepeat() || !isVisible() || !window())
        return;
    const QQuickItem* focused = window()->activeFocusItem();
    // A release counts even while a text field has the focus; otherwise a key pressed before the
    // field took it would stay held.
    if (event.type() == QEvent::KeyRelease) {
        heldKeys.remove(event.key());
    } else if (!focused || !focused->flags().testFlag(ItemAcceptsInputMethod)) {
        heldKeys.insert(event.key());
        OnKeyDown.Raise(event.key());
    }
}

} // namespace Tillora
