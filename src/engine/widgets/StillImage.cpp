/*
 * Holds an image on the GUI side and turns it into a scene graph texture when the item is next
 * painted. Cache keys tell whether the pixels changed, so a mere resize reuses the texture.
 */
#include "engine/widgets/StillImage.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Engine {

void StillImage::SetImage(const QImage& value)
{
    if (value.cacheKey() == image.cacheKey())
        return;
    image = value;
    update();
    emit imageChanged();
}

void StillImage::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    update();
}

QSGNode* StillImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (image.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    // A new node has no texture yet, so it gets one even when the key is unchanged.
    if (std::exchange(uploaded, image.cacheKey()) != image.cacheKey() || !old) {
        node->setTexture(window()->createTextureFromImage(image));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setSourceRect(image.rect());
    node->setRect(boundingRect());
    return node;
}

} // namespace Engine
