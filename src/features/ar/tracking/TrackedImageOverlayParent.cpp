/*
 * Finds the label at a recognised picture's node and writes the picture's name and pose into it.
 */
#include "features/ar/tracking/TrackedImageOverlayParent.h"

namespace Tillora {

void TrackedImageOverlayParent::ShowOn(const Node& node, const QString& imageName,
                                       const Engine::Transform& imageTransform)
{
    if (auto* overlay = node.GetComponentInChildren<TrackedImageOverlayParent>())
        overlay->AssignTexts(imageName, imageTransform);
}

// May be called repeatedly: negating one axis of the scale turns the determinant positive, so the
// next call leaves the label as it is.
void TrackedImageOverlayParent::AssignTexts(const QString& imageName, const Engine::Transform& imageTransform)
{
    nameText->SetText(imageName);
    poseText->SetText(Format("P: {}\nR: {}", imageTransform.Position(), imageTransform.EulerAngles()));

    // A group's root is mirrored, which would make the text unreadable.
    if (auto* own = GetTransform(); own->LocalToWorld().determinant() < 0)
        own->SetLocalScale(own->LocalScale() * QVector3D(1, 1, -1));
}

} // namespace Tillora
