/*
 * Pins one child of a scroll view by shifting where it is drawn, not where the layout has it.
 * Attaching raises the child above its siblings and connects its moves to `OnScroll`, which
 * recomputes the shift on each scroll or layout change; detaching undoes all of this. The wrapper
 * adds a flag by wrapping both callbacks.
 */
#include "toolkit/scrolling/StickyScrollView.h"

#include "engine/widgets/ForceLayout.h"
#include "engine/widgets/ItemPose.h"

namespace Tillora {
namespace {

constexpr qreal AboveSiblings = 1000;

} // namespace

void StickyScrollView::OnWake()
{
    if (!_scrollRect)
        return Log::Error("StickyScrollView on '{0}' has no scroll view.", Name());
    _scrollRect->OnScrolled.Add(this, &StickyScrollView::OnScroll);
    if (AddMaskToScrollView)
        _scrollRect->setClip(true);
}

void StickyScrollView::AttachStickyElement(int siblingIndex, Callback attachCallback, Callback detachCallback)
{
    // This runs the previous child's detach callback, so it must come before the new callbacks are
    // stored, and it restores the old Z before `restingZ` is overwritten.
    DetachStickyElement();
    const auto* content = _content ? _content.Get() : _scrollRect->Content()->childItems().value(0);
    // An index out of range yields null; nothing is attached then, and neither new callback will
    // run.
    _stickyElement = content ? content->childItems().value(siblingIndex) : nullptr;
    if (!_stickyElement)
        return Log::Error("The scroll view has no child {0} to keep in sight.", siblingIndex);

    _attachCallback = std::move(attachCallback);
    _detachCallback = std::move(detachCallback);
    restingZ = _stickyElement->z();
    _stickyElement->setZ(AboveSiblings);
    for (const auto moved : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::heightChanged})
        connect(_stickyElement, moved, this, &StickyScrollView::OnScroll);

    if (AddOneFrameDelayForCanvasRebuild)
        _firstSetPositionDelay = StartRoutine(PositionAtEndOfFrame());
    else
        PositionFirstTime();
}

Routine StickyScrollView::PositionAtEndOfFrame()
{
    co_await EndOfFrame();
    PositionFirstTime();
}

void StickyScrollView::PositionFirstTime()
{
    OnScroll();
    // Emptied before the call, so it runs once per attachment even if the callback attaches
    // another child.
    if (const auto callback = std::exchange(_attachCallback, {}))
        callback();
}

void StickyScrollView::DetachStickyElement()
{
    // Stops a delayed first positioning, whose attach callback would otherwise still run after the
    // detach.
    _firstSetPositionDelay.Stop();
    const auto element = std::exchange(_stickyElement, nullptr);
    if (!element)
        return;
    element->disconnect(this);
    element->setZ(restingZ);
    Engine::ItemPose::Of(element)->SetPosition({});
    // A copy, because the callback may attach again and so replace the member while it runs.
    if (const auto callback = _detachCallback)
        callback();
}

void StickyScrollView::SnapToStickedElement()
{
    if (!_stickyElement)
        return;
    // The layout must be up to date before the place is read. A child 40 below the top at offset
    // 300 gives offset 340.
    Engine::ForceLayout(_scrollRect);
    const QPointF place = PlaceInViewport();
    _scrollRect->SetOffset(_scrollRect->Offset() + (_scrollRect->IsVertical() ? place.y() : place.x()));
}

QPointF StickyScrollView::PlaceInViewport() const
{
    return _scrollRect->mapFromItem(_stickyElement->parentItem(), _stickyElement->position());
}

void StickyScrollView::OnScroll()
{
    if (!_stickyElement || !_scrollRect)
        return;
    const QPointF place = PlaceInViewport();
    const QSizeF room = _scrollRect->size() - _stickyElement->size();
    // The outer `max` wins when the child is larger than the viewport and `room` is negative,
    // which pins it to the top or left edge.
    const QPointF shown(std::max(0.0, std::min(place.x(), room.width())),
                        std::max(0.0, std::min(place.y(), room.height())));
    // The pose's Y points up, hence the reversed difference. A place of y = -50 is shown at 0, and
    // the shift of -50 draws the child 50 lower.
    Engine::ItemPose::Of(_stickyElement)->SetPosition({shown.x() - place.x(), place.y() - shown.y()});
}

void StickyScrollViewWrapper::OnWake()
{
    if (!stickyScrollView)
        stickyScrollView = GetNode()->GetOrAddComponent<StickyScrollView>();
}

void StickyScrollViewWrapper::AttachStickyElement(int siblingIndex, StickyScrollView::Callback attachCallback,
                                                  StickyScrollView::Callback detachCallback)
{
    // The flag changes before the caller's callback, which can thus rely on `IsSticked`. With the
    // one-frame delay it stays false until the child has been positioned.
    const auto marking = [this](bool state, StickyScrollView::Callback callback) {
        return [self = Ref(this), state, callback] {
            self->sticked = state;
            if (callback)
                callback();
        };
    };
    stickyScrollView->AttachStickyElement(siblingIndex, marking(true, attachCallback), marking(false, detachCallback));
}

void StickyScrollViewWrapper::DetachStickyElement()
{
    stickyScrollView->DetachStickyElement();
    sticked = false;
}

bool StickyScrollViewWrapper::IsStickyAtTop(const StickyScrollView* view)
{
    // Only the vertical distance is tested, with a tolerance of less than one unit above or below
    // the top edge.
    return view && view->StickyElement() && view->ScrollRect()
        && std::abs(view->ScrollRect()->mapFromItem(view->StickyElement(), {}).y()) < 1;
}

} // namespace Tillora
