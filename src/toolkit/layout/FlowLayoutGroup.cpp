/*
 * Breaks the visible children into lines and places them with spacing, padding and alignment. A
 * change to a setting, to the group's size, or to a child's size, visibility or membership only
 * requests a polish, so several changes in one frame share one pass of ApplyLayout.
 */
#include "toolkit/layout/FlowLayoutGroup.h"

namespace Tillora {
namespace {

/// How much of the spare room goes before the content: none, half or all.
template<class Alignment>
qreal ShareBefore(Alignment alignment)
{
    // Relies on both enums listing start, middle and end as 0, 1 and 2, which gives 0, 0.5 and 1.
    return static_cast<int>(alignment) / 2.0;
}

} // namespace

FlowLayoutGroup::FlowLayoutGroup(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(this, &FlowLayoutGroup::settingsChanged, this, &QQuickItem::polish);
}

void FlowLayoutGroup::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        SetDirty();
}

void FlowLayoutGroup::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
            connect(data.item, signal, this, &QQuickItem::polish);
        SetDirty();
    } else if (change == ItemChildRemovedChange) {
        // The child may live on under another parent, and its changes must no longer polish this
        // group.
        data.item->disconnect(this);
        SetDirty();
    }
}

std::vector<FlowLayoutGroup::Line> FlowLayoutGroup::BreakLines(qreal room) const
{
    std::vector<Line> lines;
    for (auto* child : childItems()) {
        if (!child->isVisible() || child->size().isNull()) // a Repeater is a child, too
            continue;
        // With room for 100 and a spacing of 10, widths of 40 and 40 share a line of 90, and a
        // third of 30 would make 130, so it starts a new one. A child wider than the room gets a
        // line to itself.
        if (lines.empty() || lines.back().width + horizontalSpacing + child->width() > room)
            lines.emplace_back();
        Line& line = lines.back();
        line.width += (line.items.empty() ? 0 : horizontalSpacing) + child->width();
        line.height = std::max(line.height, child->height());
        line.items.push_back(child);
    }
    return lines;
}

void FlowLayoutGroup::ApplyLayout()
{
    const qreal room = width() - leftPadding - rightPadding;
    const auto lines = BreakLines(room);
    if (lines.empty())
        return;

    // Starts one spacing short because the loop adds one per line: two lines of 20 with a spacing
    // of 10 make 50.
    qreal total = -verticalSpacing;
    for (const Line& line : lines)
        total += line.height + verticalSpacing;
    if (adjustContainerHeight)
        setImplicitHeight(total + bottomPadding);

    // Content taller than the group has no spare room and starts at the top padding.
    qreal y = topPadding + std::max(0.0, height() - total - topPadding - bottomPadding) * ShareBefore(lineAlignment);
    for (const Line& line : lines) {
        // The spare room is negative for a line that is too wide: centred, 120 in a room of 100
        // starts 10 to the left and sticks out on both sides.
        qreal x = leftPadding + (room - line.width) * ShareBefore(childAlignment);
        for (auto* item : line.items) {
            item->setPosition({x, y});
            x += item->width() + horizontalSpacing;
        }
        y += line.height + verticalSpacing;
    }
}

} // namespace Tillora
