#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/OnceAFrame.h"

#include <QQuickItem>

#include <deque>

namespace Engine {

/// Scrolls its children along one axis, by drag, wheel, page keys and keyboard focus. The content is as long as the
/// children reach, and as broad as the area less its padding.
///
/// Of nested areas, the innermost one that can move in a drag's direction takes it. Steps are in Qt's frame: Y down.
class ScrollArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "contentData")
    Q_PROPERTY(QQmlListProperty<QObject> contentData READ ContentData)
    Q_PROPERTY(QQuickItem* content READ Content CONSTANT)
    Q_PROPERTY(bool horizontal MEMBER horizontal NOTIFY shapeChanged)
    Q_PROPERTY(qreal padding MEMBER padding NOTIFY shapeChanged)
    Q_PROPERTY(qreal endPadding MEMBER endPadding NOTIFY shapeChanged)
    Q_PROPERTY(bool interactive MEMBER interactive)
    Q_PROPERTY(bool inertia MEMBER inertia)
    Q_PROPERTY(bool alwaysDraggable MEMBER alwaysDraggable)
    Q_PROPERTY(qreal offset READ Offset WRITE SetOffset NOTIFY offsetChanged)
    Q_PROPERTY(qreal maxOffset READ MaxOffset NOTIFY rangeChanged)
    Q_PROPERTY(qreal contentSize READ ContentSize NOTIFY rangeChanged)
    Q_PROPERTY(bool moving READ IsMoving NOTIFY movingChanged)

public:
    explicit ScrollArea(QQuickItem* parent = nullptr);
    ~ScrollArea() override;

    /// The nearest area that contains `item`, not counting the item itself.
    static ScrollArea* Around(const QQuickItem* item);

    QQuickItem* Content() const { return content; }
    bool IsVertical() const { return !horizontal; }
    /// Lengths along the axis. The content's includes the padding.
    qreal ContentSize() const { return contentSize; }
    qreal ViewportSize() const { return horizontal ? width() : height(); }

    /// How far the content has moved from its start. Out of range only while it is pulled past an end.
    qreal Offset() const { return offset; }
    qreal MaxOffset() const { return std::max(0.0, contentSize - ViewportSize()); }
    /// Jumps there, within the range, and stops the inertia.
    void SetOffset(qreal value);
    /// Moves the content without disturbing a drag or its inertia: for when something above the viewport has grown.
    void ShiftOffset(qreal distance);

    /// Vertical: 1 is the top and 0 the end. Horizontal: 0 is the left. Content that fits is at its start.
    qreal NormalizedPosition() const;
    void SetNormalizedPosition(qreal position);

    /// Lays the content out first, so that it reaches what has just been added.
    Q_INVOKABLE void ScrollToEnd();
    /// Scrolls just far enough to show an item of the content.
    Q_INVOKABLE void Reveal(QQuickItem* item);
    /// The same for a place in the area's own coordinates.
    void Reveal(const QRectF& place);

    /// The offset's change in a second: positive towards the end.
    qreal Velocity() const { return velocity; }
    bool IsDragging() const { return dragging; }
    bool IsMoving() const { return dragging || coasting; }
    void StopMovement();

    /// The steps of a drag. The area calls them itself for the pointer; they are public to pass it a drag.
    void BeginDrag(QPointF firstStep);
    void Drag(QPointF step);
    void EndDrag();
    /// From a handler of `OnDragStarting`: `other` gets the whole of this drag. Null ends what was handed over.
    void HandDragTo(ScrollArea* other);

    /// An area with a handler for this takes drags in every direction, and leaves the choice to the handler.
    Event<QPointF> OnDragStarting;
    /// Raised when a drag that started here is over, whichever area it moved.
    Event<> OnDragFinished;
    /// Raised by the area that a drag moves.
    Event<> OnBeginDrag;
    Event<> OnDrag;
    Event<> OnEndDrag;
    /// The offset or the range has changed.
    Event<> OnScrolled;

    /// Whether the user can scroll.
    bool interactive = true;
    bool inertia = true;
    /// Takes drags even while the content fits.
    bool alwaysDraggable = false;

signals:
    void shapeChanged();
    void offsetChanged();
    void rangeChanged();
    void movingChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    bool childMouseEventFilter(QQuickItem* receiver, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { HandleOwnPointer(event); }
    void mouseMoveEvent(QMouseEvent* event) override { HandleOwnPointer(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { HandleOwnPointer(event); }
    void touchEvent(QTouchEvent* event) override { HandleOwnPointer(event); }
    void mouseUngrabEvent() override { EndGesture(); }
    void touchUngrabEvent() override { EndGesture(); }
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// The pointer that is down in this area.
    struct Gesture {
        int pointId;
        QPointF last;
        bool claimed = false;
    };

    struct Sample {
        double time;
        qreal offset;
    };

    QQmlListProperty<QObject> ContentData();
    qreal Along(QPointF vector) const { return horizontal ? vector.x() : vector.y(); }
    qreal Overshoot() const { return offset - std::clamp(offset, 0.0, MaxOffset()); }
    void Measure();
    void MoveTo(qreal value);
    void StartMoving();
    void MoveBy(QPointF step);
    void LetGo();
    void SampleVelocity();
    void Coast();

    void HandleOwnPointer(QPointerEvent* event);
    bool HandlePointer(QQuickItem* receiver, QPointerEvent* event);
    bool Press(QQuickItem* receiver, QPointerEvent* event);
    bool Move(QQuickItem* receiver, QPointerEvent* event, const QEventPoint& point);
    bool Wants(QPointF step) const;
    bool InnerAreaWants(QQuickItem* receiver, QPointF step) const;
    void EndGesture();
    void ScrollByUser(qreal distance, QEvent* event);
    void RevealFocus();

    QQuickItem* content;
    bool horizontal = false;
    qreal padding = 0;
    /// Extra room after the content, for what floats over its end.
    qreal endPadding = 0;
    qreal contentSize = 0;
    qreal offset = 0;
    qreal velocity = 0;
    bool dragging = false;
    bool coasting = false;
    OnceAFrame coastDue{Clock::Phase::Animate, [this] { Coast(); }};
    std::deque<Sample> samples;
    std::optional<Gesture> gesture;
    Ref<ScrollArea> handedTo;
    QMetaObject::Connection focusWatch;
};

} // namespace Engine
