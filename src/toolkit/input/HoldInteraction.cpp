#include "toolkit/input/HoldInteraction.h"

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

} // namespace Tillora
