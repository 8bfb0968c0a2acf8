#pragma once

#include "engine/runtime/Vocabulary.h"

#include <QPointer>

class QQuickItem;

namespace Tillora {

/// Turns a long press into an action. `HoldArea` feeds it the pointer.
class HoldInteraction : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double holdDuration MEMBER holdDuration)
    /// The Menu key (or Shift+F10) on this item, or on what has the focus within it, is the keyboard's long press.
    Q_PROPERTY(QQuickItem* keySource READ KeySource WRITE SetKeySource)
    /// The latest press became a hold, so its release is no tap.
    Q_PROPERTY(bool completed MEMBER completed NOTIFY changed)

public:
    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnPointerUp();
    Q_INVOKABLE void OnPointerExit();
    void CancelHold();
    QQuickItem* KeySource() const { return keySource; }
    void SetKeySource(QQuickItem* item);

    double holdDuration = 0.65;
    Event<> onHoldComplete;
    Event<> onPointerDownAction;
    Event<> onHoldCancel;

signals:
    void held();

protected:
    void OnDisable() override { CancelHold(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Routine HoldTimer();

    bool isHolding = false;
    bool completed = false;
    RoutineHandle timer;
    QPointer<QQuickItem> keySource;
};

} // namespace Tillora
