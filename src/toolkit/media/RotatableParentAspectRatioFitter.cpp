/*
 * Refits the item when its rotation or its parent's size changes. While the component is disabled
 * these changes are skipped, and OnEnable catches up.
 */
#include "toolkit/media/RotatableParentAspectRatioFitter.h"

namespace Tillora {

void RotatableParentAspectRatioFitter::OnWake()
{
    if (!rectTransform || !rectTransform->parentItem())
        return;
    const auto refit = [this] {
        if (IsActiveAndEnabled())
            UpdateRect();
    };
    connect(rectTransform, &QQuickItem::rotationChanged, this, refit);
    connect(rectTransform->parentItem(), &QQuickItem::widthChanged, this, refit);
    connect(rectTransform->parentItem(), &QQuickItem::heightChanged, this, refit);
}

void RotatableParentAspectRatioFitter::SetAspectRatio(qreal value)
{
    aspectRatio = value;
    UpdateRect();
}

void RotatableParentAspectRatioFitter::UpdateRect()
{
    if (!rectTransform || !rectTransform->parentItem())
        return;
    QSizeF room = rectTransform->parentItem()->size();
    // The remainder keeps its sign, so -90 and 270 both count as quarter turns. Other angles are
    // fitted as if unturned.
    if (std::abs(std::fmod(rectTransform->rotation(), 180)) == 90)
        room.transpose();
    // A ratio of 2 in a parent of 300 by 100 gives 200 by 100, and 100 by 50 when turned.
    rectTransform->setSize(QSizeF(std::max(aspectRatio, 0.0001), 1).scaled(room, Qt::KeepAspectRatio));
}

} // namespace Tillora
