#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Turns a long press into an action. `HoldArea` feeds it the pointer.
class HoldInteraction : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double holdDuration MEMBER holdDuration)
    /// The latest press became a hold, so its release is no tap.
    Q_PROPERTY(bool completed MEMBER completed NOTIFY changed)

public:
    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnPointerUp();
    Q_INVOKABLE void OnPointerExit();
    void CancelHold();

    double holdDuration = 0.65;
    Event<> onHoldComplete;
    Event<> onPointerDownAction;
    Event<> onHoldCancel;

signals:
    void held();

protected:
    void OnDisable() override { CancelHold(); }

private:
    Routine HoldTimer();

    bool isHolding = false;
    bool completed = false;
    RoutineHandle timer;
};

} // namespace Tillora
