#pragma once

#include <QQuickItem>
#include <QVector3D>

namespace Engine {

/// Moves, turns and scales an item about its centre without disturbing its anchors or layout.
/// In the app's frame: Y points up, and a positive angle about Z turns counter-clockwise.
class ItemPose : public QQuickTransform {
    Q_OBJECT
    Q_PROPERTY(QPointF position MEMBER position NOTIFY changed)
    Q_PROPERTY(QVector3D rotation MEMBER rotation NOTIFY changed)
    Q_PROPERTY(QVector3D scale MEMBER scale NOTIFY changed)

public:
    /// The item's pose, made on first use.
    static ItemPose* Of(QQuickItem* item);

    /// The offset from where the layout has put the item.
    QPointF Position() const { return position; }
    void SetPosition(QPointF value) { setProperty("position", value); }
    /// Euler angles in degrees.
    QVector3D Rotation() const { return rotation; }
    void SetRotation(QVector3D value) { setProperty("rotation", value); }
    QVector3D Scale() const { return scale; }

    /// The position at which the item's centre lies on the centre of `other`.
    QPointF PositionOver(const QQuickItem* other) const;

    void applyTo(QMatrix4x4* matrix) const override;

signals:
    void changed();

private:
    explicit ItemPose(QQuickItem* posed);

    QQuickItem* item;
    QPointF position;
    QVector3D rotation;
    QVector3D scale{1, 1, 1};
};

} // namespace Engine
