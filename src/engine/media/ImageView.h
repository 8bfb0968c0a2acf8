#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace Engine {

/// Shows a picture that is in memory: whole, or cropped to fill the item.
class ImageView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image MEMBER image NOTIFY lookChanged)
    Q_PROPERTY(bool crop MEMBER crop NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY lookChanged)

public:
    explicit ImageView(QQuickItem* parent = nullptr);

    bool IsEmpty() const { return image.isNull(); }
    void paint(QPainter* painter) override;

    QImage image;

signals:
    void lookChanged();

private:
    bool crop = false;
    qreal radius = 0;
};

} // namespace Engine
