#include "engine/widgets/HitGroup.h"

namespace Engine {
namespace {

/// Takes a press and does nothing with it, which leaves it to the areas that watch their children.
class Cover : public QQuickItem {
public:
    explicit Cover(QQuickItem* parent)
        : QQuickItem(parent)
    {
        setZ(std::numeric_limits<qreal>::max());
        setVisible(false);
        setAcceptedMouseButtons(Qt::LeftButton);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

} // namespace

HitGroup::HitGroup(QQuickItem* parent)
    : QQuickItem(parent)
    , cover(new Cover(this))
{
}

void HitGroup::SetBlocksRaycasts(bool value)
{
    blocks = value;
    cover->setVisible(!blocks);
}

void HitGroup::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    cover->setSize(now.size());
}

} // namespace Engine
