#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/ScrollArea.h"

namespace Tillora {

/// Keeps one child of a scroll view in sight: it scrolls with the rest until it meets an edge, and stays there.
/// The child keeps its place in the layout, and is only drawn elsewhere, above its siblings.
class StickyScrollView : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ScrollArea* scrollRect MEMBER _scrollRect)
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    Q_PROPERTY(bool addMaskToScrollView MEMBER AddMaskToScrollView)
    Q_PROPERTY(bool addOneFrameDelayForCanvasRebuild MEMBER AddOneFrameDelayForCanvasRebuild)

public:
    using Callback = std::function<void()>;

    /// `attachCallback` runs once the child has been positioned for the first time.
    void AttachStickyElement(int siblingIndex, Callback attachCallback = {}, Callback detachCallback = {});
    Q_INVOKABLE void DetachStickyElement();
    /// Scrolls to the attached child's own place.
    Q_INVOKABLE void SnapToStickedElement();

    Engine::ScrollArea* ScrollRect() const { return _scrollRect; }
    QQuickItem* StickyElement() const { return _stickyElement; }

    bool AddMaskToScrollView = false;
    bool AddOneFrameDelayForCanvasRebuild = false;

protected:
    void OnWake() override;

private:
    void OnScroll();
    void PositionFirstTime();
    Routine PositionAtEndOfFrame();
    /// Where the layout has the attached child, in the viewport.
    QPointF PlaceInViewport() const;

    Ref<Engine::ScrollArea> _scrollRect;
    /// The parent of the children that can be attached; by default, the scroll view's one child.
    Ref<QQuickItem> _content;
    Ref<QQuickItem> _stickyElement;
    qreal restingZ = 0;
    RoutineHandle _firstSetPositionDelay;
    Callback _attachCallback;
    Callback _detachCallback;
};

/// A `StickyScrollView` on the same node, with the state that a page asks for.
class StickyScrollViewWrapper : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::StickyScrollView* stickyScrollView MEMBER stickyScrollView)

public:
    void AttachStickyElement(int siblingIndex, StickyScrollView::Callback attachCallback = {},
                             StickyScrollView::Callback detachCallback = {});
    void DetachStickyElement();
    bool IsSticked() const { return sticked; }
    static bool IsStickyAtTop(const StickyScrollView* view);

    Ref<StickyScrollView> stickyScrollView;

protected:
    void OnWake() override;

private:
    bool sticked = false;
};

} // namespace Tillora
