/*
 * Declares an item that paints one image and remembers which one its texture was made from.
 */
#pragma once

#include <QImage>
#include <QQuickItem>

namespace Engine {

/// Shows a `QImage`, stretched smoothly over the item.
class StillImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image MEMBER image WRITE SetImage NOTIFY imageChanged)

public:
    // Without this flag Qt never calls updatePaintNode().
    StillImage() { setFlag(ItemHasContents); }

    void SetImage(const QImage& value);

signals:
    void imageChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QImage image;
    // The cache key of the image last made into a texture.
    qint64 uploaded = 0;
};

} // namespace Engine
