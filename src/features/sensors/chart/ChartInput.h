#pragma once

#include "engine/runtime/Vocabulary.h"

#include <QMap>
#include <QSet>

namespace Tillora {

/// The fingers on a chart, and the keys that are down while it shows. The left mouse button is a finger.
class ChartInput : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChartInput(QQuickItem* parent = nullptr);

    bool IsKeyHeld(int key) const { return heldKeys.contains(key); }
    bool IsAnyKeyHeld() const { return !heldKeys.isEmpty(); }

    /// The window positions of all fingers that are down, whenever one lands, moves or leaves.
    Event<QList<QPointF>> OnTouches;
    Event<int> OnKeyDown;

protected:
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void mousePressEvent(QMouseEvent* event) override { OnTouches.Raise({event->scenePosition()}); }
    void mouseMoveEvent(QMouseEvent* event) override { OnTouches.Raise({event->scenePosition()}); }
    void mouseReleaseEvent(QMouseEvent*) override { OnTouches.Raise({}); }
    void mouseUngrabEvent() override { OnTouches.Raise({}); }

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HandleKey(const QKeyEvent& event);

    QMap<int, QPointF> fingers;
    QSet<int> heldKeys;
};

} // namespace Tillora
