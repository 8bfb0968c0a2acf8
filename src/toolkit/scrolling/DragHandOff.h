#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/HitGroup.h"
#include "engine/widgets/ScrollArea.h"

namespace Tillora {

/// Decides at the start of each drag on one scroll view whether the whole of it goes to another.
class DragHandOff : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// `delta` is the drag's first step, with Y up: a finger that pulls the content down has a negative Y.
    virtual bool BelongsToOther(QPointF delta) const = 0;
    virtual bool IsWired() const { return own && other && group; }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Engine::ScrollArea> own;
    Ref<Engine::ScrollArea> other;
    Ref<Engine::HitGroup> group;
    /// The group's flag between drags; it is the opposite while a drag is handed over.
    bool blocksAtRest = true;

private:
    void OnBeginDrag(QPointF step);
    void SetHandedOver(bool handedOver);
};

/// On an inner list: a pull down at its top scrolls the page.
class NestedScrollRectController : public DragHandOff {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ScrollArea* innerScrollRect MEMBER own)
    Q_PROPERTY(Engine::ScrollArea* outerScrollRect MEMBER other)

protected:
    bool BelongsToOther(QPointF delta) const override;
    bool IsWired() const override { return own && other; }
};

/// The same with a threshold; the inner content lets touches through while the page has the drag.
class RaycastBlockingController : public DragHandOff {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ScrollArea* innerScrollRect MEMBER own)
    Q_PROPERTY(Engine::ScrollArea* outerScrollRect MEMBER other)
    Q_PROPERTY(Engine::HitGroup* targetObjectWithCanvasGroup MEMBER group)
    Q_PROPERTY(qreal dragThreshold MEMBER dragThreshold)

public:
    bool IsScrollRectAtTop() const;

    qreal dragThreshold = 5;

protected:
    bool BelongsToOther(QPointF delta) const override;
};

/// On a page: a push up scrolls the inner list once `triggerObject` has reached the page's top.
class OuterRaycastBlockingController : public DragHandOff {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ScrollArea* outerScrollRect MEMBER own)
    Q_PROPERTY(Engine::ScrollArea* innerScrollRect MEMBER other)
    Q_PROPERTY(Engine::HitGroup* targetObjectWithCanvasGroup MEMBER group)
    Q_PROPERTY(qreal dragThreshold MEMBER dragThreshold)
    Q_PROPERTY(QQuickItem* triggerObject MEMBER triggerObject)
    Q_PROPERTY(qreal triggerOffset MEMBER triggerOffset)

public:
    OuterRaycastBlockingController() { blocksAtRest = false; }

    bool IsTriggerObjectAtTop() const;

    qreal dragThreshold = 5;
    Ref<QQuickItem> triggerObject;
    qreal triggerOffset = 0;

protected:
    bool BelongsToOther(QPointF delta) const override;
    bool IsWired() const override { return DragHandOff::IsWired() && triggerObject; }
};

/// On a carousel: a clearly vertical drag scrolls the page, and any other the carousel.
class VerticalDragHorizontalScrollController : public DragHandOff {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ScrollArea* innerHorizontalScrollRect MEMBER own)
    Q_PROPERTY(Engine::ScrollArea* outerVerticalScrollRect MEMBER other)
    Q_PROPERTY(Engine::HitGroup* targetObjectWithCanvasGroup MEMBER group)
    Q_PROPERTY(qreal verticalDragThreshold MEMBER verticalDragThreshold)
    Q_PROPERTY(qreal verticalDominanceFactor MEMBER verticalDominanceFactor)

public:
    qreal verticalDragThreshold = 5;
    qreal verticalDominanceFactor = 1.5;

protected:
    bool BelongsToOther(QPointF delta) const override;
    void OnWake() override;
};

} // namespace Tillora
