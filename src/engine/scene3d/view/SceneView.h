#pragma once

#include "engine/scene3d/view/Camera.h"

#include <QPointer>
#include <QQuickItem>

namespace Engine {

class Batcher;

/// Shows what a camera sees, and feeds `Input`. It draws only when something has changed.
///
/// Behind the scene lies the background picture, and behind that `color`, which may be transparent. For several
/// cameras, stack views. For an off-screen camera, give it a view with a size and `visible: false`, and capture that.
class SceneView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Camera* camera READ GetCamera WRITE SetCamera NOTIFY cameraChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY backgroundChanged)
    Q_PROPERTY(QImage background MEMBER background WRITE SetBackground NOTIFY backgroundChanged)
    /// Whether it takes presses, the wheel and keys.
    Q_PROPERTY(bool interactive MEMBER interactive NOTIFY interactiveChanged)

public:
    explicit SceneView(QQuickItem* parent = nullptr);
    ~SceneView() override;

    Camera* GetCamera() const { return camera; }
    void SetCamera(Camera* value);
    /// Covers the view and keeps its proportions. A null image takes it away.
    void SetBackground(const QImage& picture);

    /// The view's next frame with its background, and nothing that lies above it; by default in the view's own size.
    /// A null image when the view has no size, or no window that shows.
    Async<QImage> Capture(QSize size = {});

    /// Between screen points, whose origin is at the bottom left, and this item's coordinates.
    QPointF ToItem(const QVector2D& screenPoint) const { return {screenPoint.x(), height() - screenPoint.y()}; }
    QVector2D ToScreen(const QPointF& point) const { return QVector2D(QPointF(point.x(), height() - point.y())); }

    /// How many batches the last frame drew, and how many have been built so far.
    int BatchCount() const;
    int BatchBuildCount() const;

signals:
    void cameraChanged();
    void backgroundChanged();
    void interactiveChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    void ShareSize();
    void Refresh();

    Ref<Camera> camera;
    QColor color = Qt::transparent;
    QImage background;
    bool interactive = true;
    int captures = 0;
    QQuickItem* viewport = nullptr;
    QPointer<QQuickWindow> lastWindow;
    std::unique_ptr<Batcher> batcher;
};

} // namespace Engine
