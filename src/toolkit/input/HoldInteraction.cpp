/*
 * Times a press with a coroutine: a pointer that stays down for holdDuration completes the hold,
 * while a release, an exit or disabling before then cancels it. isHolding is true only in between,
 * so a press ends in one of the two events, not both. The menu keys reach the same completion
 * through an event filter, without the timer.
 */
#include "toolkit/input/HoldInteraction.h"

#include <QKeyEvent>
#include <QQuickItem>

namespace Tillora {

void HoldInteraction::OnPointerDown()
{
    if (isHolding || !IsActiveAndEnabled())
        return;
    isHolding = true;
    Set(completed, false);
    onPointerDownAction.Raise();
    timer = StartRoutine(HoldTimer());
    Log::Info("Pointer Down on {0}", Name());
}

Routine HoldInteraction::HoldTimer()
{
    co_await RealSeconds(holdDuration);
    // Cleared before the events go out, so the release that follows finds nothing to cancel.
    isHolding = false;
    Set(completed, true);
    onHoldComplete.Raise();
    emit held();
}

void HoldInteraction::OnPointerUp()
{
    Log::Info("Pointer Up on {0}", Name());
    CancelHold();
}

void HoldInteraction::OnPointerExit()
{
    Log::Info("Pointer Exit from {0}", Name());
    CancelHold();
}

void HoldInteraction::CancelHold()
{
    if (!std::exchange(isHolding, false))
        return;
    timer.Stop();
    onHoldCancel.Raise();
}

void HoldInteraction::SetKeySource(QQuickItem* item)
{
    if (keySource)
        keySource->removeEventFilter(this);
    keySource = item;
    if (keySource)
        keySource->installEventFilter(this);
}

bool HoldInteraction::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !IsActiveAndEnabled())
        return Component::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool menu =
        key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers().testFlag(Qt::ShiftModifier));
    if (!menu || key.isAutoRepeat())
        return Component::eventFilter(watched, event);
    // Ends a pointer press still being timed, which would otherwise complete a second hold.
    CancelHold();
    onHoldComplete.Raise();
    emit held();
    return true;
}

} // namespace Tillora
