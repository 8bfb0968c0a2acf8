/*
 * Gives an item a transform that shifts, turns and scales it about its centre, and updates it when
 * the pose or the item's size changes.
 */
#include "engine/widgets/ItemPose.h"

#include <QMatrix4x4>

namespace Engine {
namespace {

QPointF CentreOf(const QQuickItem* item)
{
    return {item->width() / 2, item->height() / 2};
}

} // namespace

ItemPose::ItemPose(QQuickItem* posed)
    : QQuickTransform(posed)
    , item(posed)
{
    appendToItem(item);
    connect(this, &ItemPose::changed, this, &ItemPose::update);
    connect(item, &QQuickItem::widthChanged, this, &ItemPose::update);
    connect(item, &QQuickItem::heightChanged, this, &ItemPose::update);
}

ItemPose* ItemPose::Of(QQuickItem* item)
{
    // The constructor makes the item the parent, so a second call finds the same pose.
    auto* pose = item->findChild<ItemPose*>(QString(), Qt::FindDirectChildrenOnly);
    return pose ? pose : new ItemPose(item);
}

QPointF ItemPose::PositionOver(const QQuickItem* other) const
{
    // The item's own pose is left out of this, so the result replaces the current position and is
    // not added to it.
    const QPointF offset = other->mapToItem(item->parentItem(), CentreOf(other)) - item->position() - CentreOf(item);
    return {offset.x(), -offset.y()};
}

// Each matrix call acts on points before the calls above it. Read upwards: centre to origin,
// scale, turn, foreshorten, then back with the offset.
void ItemPose::applyTo(QMatrix4x4* matrix) const
{
    const QVector3D centre(CentreOf(item));
    matrix->translate(centre + QVector3D(QPointF(position.x(), -position.y())));
    if (rotation.x() != 0 || rotation.y() != 0) {
        // Seen flat-on, a turn out of the screen only foreshortens.
        matrix->scale(std::cos(qDegreesToRadians(rotation.y())), std::cos(qDegreesToRadians(rotation.x())));
    }
    matrix->rotate(-rotation.z(), 0, 0, 1);
    matrix->scale(scale.x(), scale.y());
    matrix->translate(-centre);
}

} // namespace Engine
