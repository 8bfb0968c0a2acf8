/*
 * Lets one scroll view pass a whole drag to another. The first step of a drag reaches
 * `OnBeginDrag`, where the subclass's `BelongsToOther` decides; `SetHandedOver` then switches the
 * target, the own view's interactivity and the hit group together, and the end of the drag or a
 * disable switches them back.
 */
#include "toolkit/scrolling/DragHandOff.h"

namespace Tillora {
namespace {

bool ScrollsVertically(const Engine::ScrollArea& area)
{
    return area.interactive && area.IsVertical();
}

bool IsVertical(QPointF delta)
{
    // A tie counts as vertical.
    return std::abs(delta.y()) >= std::abs(delta.x());
}

} // namespace

void DragHandOff::OnWake()
{
    if (IsWired())
        return;
    Log::Error("{0} on '{1}' lacks a reference and is switched off.", metaObject()->className(), Name());
    SetEnabled(false);
}

void DragHandOff::OnEnable()
{
    if (!IsWired())
        return;
    other->interactive = true;
    SetHandedOver(false);
    Listen(own->OnDragStarting, &DragHandOff::OnBeginDrag);
    Listen(own->OnDragFinished, [this] { SetHandedOver(false); });
}

void DragHandOff::OnDisable()
{
    if (own)
        SetHandedOver(false);
}

void DragHandOff::OnBeginDrag(QPointF step)
{
    // The step's Y grows downward and is flipped here: a pull down of 6 becomes -6, which passes a
    // `dragThreshold` of 5.
    if (IsWired() && BelongsToOther({step.x(), -step.y()})) {
        own->StopMovement();
        SetHandedOver(true);
    }
}

void DragHandOff::SetHandedOver(bool handedOver)
{
    own->HandDragTo(handedOver ? other.Get() : nullptr);
    own->interactive = !handedOver;
    // With `blocksAtRest` true the group blocks at rest and lets go during a hand-over; with false
    // it is the reverse.
    if (group)
        group->SetBlocksRaycasts(blocksAtRest != handedOver);
}

bool NestedScrollRectController::BelongsToOther(QPointF delta) const
{
    return ScrollsVertically(*own) && delta.y() < -1 && own->NormalizedPosition() >= 0.999;
}

bool RaycastBlockingController::IsScrollRectAtTop() const
{
    // Content too short to scroll counts as being at the top, whatever its normalized position
    // says.
    return own && own->IsVertical() && (own->MaxOffset() <= 0.01 || own->NormalizedPosition() >= 0.99);
}

bool RaycastBlockingController::BelongsToOther(QPointF delta) const
{
    return IsVertical(delta) && ScrollsVertically(*own) && delta.y() < -dragThreshold && IsScrollRectAtTop();
}

bool OuterRaycastBlockingController::IsTriggerObjectAtTop() const
{
    // A trigger that has moved past the top edge has a negative Y and still counts.
    return own && triggerObject && own->mapFromItem(triggerObject, {}).y() <= triggerOffset;
}

bool OuterRaycastBlockingController::BelongsToOther(QPointF delta) const
{
    return IsVertical(delta) && ScrollsVertically(*own) && delta.y() > dragThreshold && IsTriggerObjectAtTop();
}

bool VerticalDragHorizontalScrollController::BelongsToOther(QPointF delta) const
{
    // With the defaults, a step of (2, 6) must exceed max(5, 3) and goes to the page, while (10,
    // 12) must exceed max(5, 15) and stays with the carousel.
    return std::abs(delta.y()) > std::max(verticalDragThreshold, std::abs(delta.x()) * verticalDominanceFactor);
}

void VerticalDragHorizontalScrollController::OnWake()
{
    DragHandOff::OnWake();
    if (other && !other->IsVertical())
        Log::Warning("[VerticalDragHorizontalScrollController] The outer scroll view is not vertical.");
    if (own && own->IsVertical())
        Log::Warning("[VerticalDragHorizontalScrollController] The inner scroll view is vertical.");
}

} // namespace Tillora
