/*
 * Moves a content item along one axis and keeps track of its offset, which changes through MoveTo.
 * Measure derives the range from the children's extent. A drag runs through BeginDrag, Drag and
 * EndDrag, which pass each step to this area or to the one in handedTo. LetGo then starts a coast,
 * and Coast asks for one frame after another until the content is slow and within range.
 */
#include "engine/widgets/ScrollArea.h"

#include "engine/runtime/Clock.h"
#include "engine/widgets/ForceLayout.h"

#include <QQuickWindow>

#include <cmath>

namespace Engine {
namespace {

constexpr qreal PullResistance = 0.5; // the share of a drag that moves content which is past an end
constexpr qreal Friction = 2.5;       // rates of exponential decay, in 1/s
constexpr qreal EdgeFriction = 35;
constexpr qreal SpringRate = 14;
constexpr qreal RestingSpeed = 12;
constexpr qreal TopSpeed = 6000;
constexpr double VelocityWindow = 0.1;
constexpr qreal RevealMargin = 12;
constexpr int SettlingPasses = 5;

} // namespace

ScrollArea::ScrollArea(QQuickItem* parent)
    : QQuickItem(parent)
    , content(new QQuickItem(this))
{
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setFiltersChildMouseEvents(true);
    connect(content, &QQuickItem::childrenRectChanged, this, &ScrollArea::Measure);
    connect(this, &ScrollArea::shapeChanged, this, &ScrollArea::Measure);
}

ScrollArea::~ScrollArea()
{
    disconnect(focusWatch);
    // The content is deleted later, by the base class, and changes on its way out must not reach
    // Measure.
    content->disconnect(this);
}

ScrollArea* ScrollArea::Around(const QQuickItem* item)
{
    for (auto* above = item->parentItem(); above; above = above->parentItem()) {
        if (auto* area = qobject_cast<ScrollArea*>(above))
            return area;
    }
    return nullptr;
}

QQmlListProperty<QObject> ScrollArea::ContentData()
{
    return content->property("data").value<QQmlListProperty<QObject>>();
}

void ScrollArea::componentComplete()
{
    QQuickItem::componentComplete();
    Measure();
}

void ScrollArea::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Measure();
}

void ScrollArea::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    disconnect(focusWatch);
    if (data.window)
        focusWatch = connect(data.window, &QQuickWindow::activeFocusItemChanged, this, &ScrollArea::RevealFocus);
}

void ScrollArea::Measure()
{
    if (!isComponentComplete())
        return;
    if (horizontal)
        content->setHeight(std::max(0.0, height() - 2 * padding));
    else
        content->setWidth(std::max(0.0, width() - 2 * padding));

    // Read after the breadth is set, since children that wrap change their length with it. With
    // padding 10, endPadding 20 and a reach of 300, contentSize is 340; a viewport of 200 then
    // leaves a maximum offset of 140.
    const QPointF reach = content->childrenRect().bottomRight();
    contentSize = Along(reach) + 2 * padding + endPadding;
    if (horizontal)
        content->setWidth(reach.x());
    else
        content->setHeight(reach.y());
    setImplicitHeight(horizontal ? reach.y() + 2 * padding : contentSize);

    emit rangeChanged();
    // A pull or a coast may keep its offset past an end; Coast brings it back.
    MoveTo(IsMoving() ? offset : std::clamp(offset, 0.0, MaxOffset()));
}

// Clamping is left to the callers. OnScrolled is raised even for an unchanged offset, as Measure
// may have changed the range.
void ScrollArea::MoveTo(qreal value)
{
    const bool moved = std::exchange(offset, value) != value;
    const qreal start = padding - std::round(offset); // whole pixels keep text sharp
    content->setPosition(horizontal ? QPointF(start, padding) : QPointF(padding, start));
    if (moved)
        emit offsetChanged();
    OnScrolled.Raise();
}

void ScrollArea::SetOffset(qreal value)
{
    // Clamped first, because StopMovement ends a coast only when the offset is in range.
    MoveTo(std::clamp(value, 0.0, MaxOffset()));
    StopMovement();
}

void ScrollArea::ShiftOffset(qreal distance)
{
    // Velocity comes from differences between samples, so shifting them all alike preserves it.
    for (auto& sample : samples)
        sample.offset += distance;
    MoveTo(offset + distance);
}

qreal ScrollArea::NormalizedPosition() const
{
    const qreal progress = MaxOffset() > 0 ? offset / MaxOffset() : 0;
    return horizontal ? progress : 1 - progress;
}

void ScrollArea::SetNormalizedPosition(qreal position)
{
    const qreal progress = horizontal ? position : 1 - position;
    if (progress >= 1)
        ScrollToEnd();
    else
        SetOffset(progress * MaxOffset());
}

void ScrollArea::ScrollToEnd()
{
    // The end moves as the cards there are built and their true sizes replace the estimates.
    for (int pass = 0; pass < SettlingPasses; ++pass) {
        ForceLayout(content);
        const bool arrived = offset == MaxOffset();
        SetOffset(MaxOffset());
        if (arrived)
            break;
    }
}

void ScrollArea::Reveal(QQuickItem* item)
{
    if (item)
        Reveal(mapRectFromItem(item, {QPointF(), item->size()}));
}

void ScrollArea::Reveal(const QRectF& place)
{
    // The near edge is measured from the viewport's start, the far edge from its end. In a
    // viewport of 200, a place from 180 to 240 gives 180 and 40 and scrolls by 52; one from 50 to
    // 300 scrolls by 50, so its start stays in view. A place that overlaps both ends moves
    // nothing.
    const qreal before = Along(place.topLeft());
    const qreal after = Along(place.bottomRight()) - ViewportSize();
    if (before < 0 && after < 0)
        SetOffset(offset + std::max(before - RevealMargin, after));
    else if (before > 0 && after > 0)
        SetOffset(offset + std::min(after + RevealMargin, before));
}

void ScrollArea::StopMovement()
{
    velocity = 0;
    // Past an end, coasting stays on with no velocity, so the spring in Coast can still bring the
    // content back.
    if (coasting && Overshoot() == 0) {
        coasting = false;
        emit movingChanged();
    }
}

void ScrollArea::BeginDrag(QPointF firstStep)
{
    handedTo = nullptr;
    // A handler may call HandDragTo here, which is why handedTo is cleared before and read after.
    OnDragStarting.Raise(firstStep);
    (handedTo ? handedTo.Get() : this)->StartMoving();
}

void ScrollArea::Drag(QPointF step)
{
    (handedTo ? handedTo.Get() : this)->MoveBy(step);
}

void ScrollArea::EndDrag()
{
    (handedTo ? handedTo.Get() : this)->LetGo();
    handedTo = nullptr;
    OnDragFinished.Raise();
}

void ScrollArea::HandDragTo(ScrollArea* other)
{
    if (const auto former = std::exchange(handedTo, other); former && former != other)
        former->LetGo();
}

void ScrollArea::StartMoving()
{
    dragging = true;
    coasting = false;
    samples.clear();
    SampleVelocity();
    emit movingChanged();
    OnBeginDrag.Raise();
}

void ScrollArea::MoveBy(QPointF step)
{
    if (!dragging || !interactive)
        return;
    // Undoes the resistance to recover the pointer's full path. At offset -10, a step of 20 down
    // gives -40, which becomes -20 below: the content follows by half.
    const qreal unresisted = offset + Overshoot() * (1 / PullResistance - 1) - Along(step);
    const qreal inRange = std::clamp(unresisted, 0.0, MaxOffset());
    MoveTo(inRange + (unresisted - inRange) * PullResistance);
    SampleVelocity();
    OnDrag.Raise();
}

void ScrollArea::LetGo()
{
    if (!std::exchange(dragging, false))
        return;
    SampleVelocity();
    if (!inertia || Overshoot() != 0)
        velocity = 0;
    // Set even without velocity, since Coast is what settles the content and ends the movement.
    coasting = true;
    coastDue.Request();
    OnEndDrag.Raise();
}

void ScrollArea::SampleVelocity()
{
    const double now = Clock::RealTime();
    samples.push_back({now, offset});
    // The sample just added keeps the deque from running empty. After a pause longer than the
    // window it is the only one left, so the span is 0 and so is the velocity.
    while (samples.front().time < now - VelocityWindow)
        samples.pop_front();
    const double span = now - samples.front().time;
    velocity = span > 0 ? std::clamp((offset - samples.front().offset) / span, -TopSpeed, TopSpeed) : 0;
}

void ScrollArea::Coast()
{
    if (!coasting)
        return;
    const qreal seconds = Clock::DeltaTime();
    const qreal overshoot = Overshoot();
    velocity *= std::exp(-(overshoot == 0 ? Friction : EdgeFriction) * seconds);
    if (std::abs(velocity) >= RestingSpeed || std::abs(overshoot) >= 0.5) {
        coastDue.Request();
        MoveTo(offset + velocity * seconds - overshoot * (1 - std::exp(-SpringRate * seconds)));
    } else {
        // Removes the last fraction of a pixel, so that StopMovement finds no overshoot and ends
        // the coast.
        MoveTo(std::clamp(offset, 0.0, MaxOffset()));
        StopMovement();
    }
}

} // namespace Engine
