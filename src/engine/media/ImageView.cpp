/*
 * Paints the image as the brush of a rounded rectangle, so that cropping, scaling and rounding
 * happen in one draw.
 */
#include "engine/media/ImageView.h"

#include <QPainter>

namespace Engine {

ImageView::ImageView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &ImageView::lookChanged, this, [this] { update(); });
}

void ImageView::paint(QPainter* painter)
{
    // For a 400x300 image in a 100x100 item, cropping gives about 133x100 and showing it whole
    // gives 100x75; both are then centred.
    QRectF place({}, QSizeF(image.size()).scaled(size(), crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    // In device pixels, so that a dense screen gets its full detail.
    const QSize pixels = painter->deviceTransform().mapRect(place).size().toSize();
    if (image.isNull() || pixels.isEmpty())
        return;

    // A painter's own scaling samples only four pixels, which turns a reduced photo to grain.
    QImage texture =
        pixels.width() < image.width() ? image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image;
    texture.setDevicePixelRatio(1);
    // The brush is laid out in texture pixels, so its transform stretches them to `place`.
    QBrush brush(texture);
    brush.setTransform(QTransform::fromTranslate(place.x(), place.y())
                           .scale(place.width() / texture.width(), place.height() / texture.height()));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(place & boundingRect(), radius, radius);
}

} // namespace Engine
