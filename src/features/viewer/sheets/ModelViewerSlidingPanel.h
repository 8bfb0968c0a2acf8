#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Vocabulary.h"

#include <QEasingCurve>
#include <QQuickItem>

namespace Tillora {

/// A panel that slides in over the dimmed viewer, and that a swipe back towards its edge closes.
class ModelViewerSlidingPanel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the viewer's panels")
    Q_PROPERTY(QQuickItem* panelRect MEMBER panelRect)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
    // Both run from 0, closed, to 1, open.
    Q_PROPERTY(qreal slide MEMBER slide NOTIFY moved)
    Q_PROPERTY(qreal fade MEMBER fade NOTIFY moved)

public:
    Q_INVOKABLE void Open();
    /// Ignored just after `Open`, so that a bounce of the opening tap does not close it.
    Q_INVOKABLE void Close();
    Q_INVOKABLE void Toggle() { isOpen ? Close() : Open(); }
    bool IsOpen() const { return isOpen; }

    /// Swipes count anywhere in this item's window.
    Ref<QQuickItem> panelRect;
    double slideDuration = 0.3;
    QEasingCurve slideEase = QEasingCurve::OutCubic;
    qreal swipeThreshold = 150;

signals:
    void moved();

protected:
    virtual bool CanOpen() const { return true; }
    /// In Qt's frame; downwards for a bottom sheet.
    virtual QPointF ClosingDirection() const { return {0, 1}; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SlideTo(bool open);

    bool isOpen = false;
    qreal slide = 0;
    qreal fade = 0;
    double lastToggleTime = 0;
    std::optional<QPointF> swipeStartPos;
};

} // namespace Tillora
