/*
 * Shows an app camera through a Qt Quick viewport that lies inside this item. Changes of the
 * camera, the batches or the visibility end in Refresh, which asks for a polish; updatePolish then
 * updates the batches and copies the camera's pose, lens and outline area into the viewport. The
 * background takes another path, through update and updatePaintNode. The viewport and the batcher
 * exist from componentComplete on, so code that can run earlier has to check for them.
 */
#include "engine/scene3d/view/SceneView.h"

#include "engine/scene3d/Input.h"
#include "engine/scene3d/view/Batcher.h"
#include "engine/scene3d/view/OutlineArea.h"
#include "engine/scene3d/view/ViewInput.h"

#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QSGSimpleTextureNode>

namespace Engine {
namespace {

/// The middle part of a picture that has the proportions of `frame`.
QRectF CroppedTo(const QSizeF& picture, const QSizeF& frame)
{
    // For a picture of 400x200 and a square frame, this is the 200x200 part that starts at x =
    // 100.
    QRectF part({}, frame.scaled(picture, Qt::KeepAspectRatio));
    part.moveCenter(QRectF({}, picture).center());
    return part;
}

} // namespace

SceneView::SceneView(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAntialiasing(true);
    connect(this, &SceneView::backgroundChanged, this, &QQuickItem::update);
    // Refresh does nothing while the view is hidden, so it has to catch up when the view is shown.
    connect(this, &QQuickItem::visibleChanged, this, &SceneView::Refresh);
}

SceneView::~SceneView()
{
    // Visibility can still change during the teardown, and must no longer reach Refresh or the
    // input.
    disconnect(this, &QQuickItem::visibleChanged, nullptr, nullptr);
    if (!viewport || !lastWindow)
        return;
    // Qt frees a viewport's scene at once, under the render thread that may still be drawing it. So the window keeps
    // it until that thread has let go.
    viewport->setParentItem(nullptr);
    viewport->setParent(lastWindow);
    // The signal comes from the render thread; the queued connection brings the deletion back to
    // the viewport's own thread. If the window goes first, it deletes the viewport as its child.
    connect(lastWindow, &QQuickWindow::afterSynchronizing, viewport, &QObject::deleteLater, Qt::QueuedConnection);
}

void SceneView::componentComplete()
{
    QQuickItem::componentComplete();
    auto factory = std::make_unique<DrawableFactory>(*this);
    // Fetched before the factory moves into the batcher.
    viewport = factory->Viewport();
    // Children declared in QML exist by now, and the viewport would cover them if it stayed in
    // front.
    if (const auto* first = childItems().constFirst(); first != viewport)
        viewport->stackBefore(first);
    batcher = std::make_unique<Batcher>(std::move(factory), [this] { Refresh(); });

    // Owned by this view, as its QObject child. It is also the context of the connections below,
    // which end with it.
    auto* input = new ViewInput(*this);
    const auto syncInput = [this, input] { input->SetActive(interactive && isVisible()); };
    connect(this, &SceneView::interactiveChanged, input, syncInput);
    connect(this, &QQuickItem::visibleChanged, input, syncInput);
    // The signals tell of changes alone, so the first state is set by hand.
    syncInput();
    Refresh();
}

void SceneView::SetCamera(Camera* value)
{
    if (value == camera)
        return;
    if (camera) {
        // The old camera must lose both its connection and its pointer to this view, or its
        // changes would still refresh it.
        camera->disconnect(this);
        camera->view = nullptr;
    }
    camera = value;
    if (camera) {
        camera->view = this;
        connect(camera, &Component::changed, this, &SceneView::Refresh);
    }
    ShareSize();
    Refresh();
    emit cameraChanged();
}

void SceneView::SetBackground(const QImage& picture)
{
    background = picture;
    emit backgroundChanged();
}

void SceneView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    ShareSize();
    update();
}

// When another item takes a press over, its release never arrives.
void SceneView::mouseUngrabEvent()
{
    Input::Feed::CancelTouches();
}

void SceneView::touchUngrabEvent()
{
    Input::Feed::CancelTouches();
}

void SceneView::ShareSize()
{
    // An empty size is held back, so the camera keeps the last one that it can divide by.
    if (camera && !size().isEmpty())
        camera->SetScreenSize(size());
}

void SceneView::Refresh()
{
    // A hidden view costs no polish unless a capture waits for its frame.
    if (isVisible() || captures > 0)
        polish();
}

void SceneView::updatePolish()
{
    // Kept for the destructor, by which time the view may have left its window.
    lastWindow = window();
    if (!batcher)
        return;
    const bool sees = camera && camera->IsActiveAndEnabled() && camera->GetTransform();
    // Runs with an empty mask when there is nothing to see, so that the batcher hears of a lost or
    // disabled camera too.
    batcher->Update(sees ? camera->CullingMask() : 0);
    if (!sees)
        return;

    // Qt's frame is ours with Z mirrored.
    const QQuaternion turn = camera->GetTransform()->Rotation();
    // These properties are found by name at run time, so a new name in the viewport's QML has to
    // be repeated here.
    auto* lens = viewport->property("camera").value<QObject*>();
    lens->setProperty("position", camera->GetTransform()->Position() * QVector3D(1, 1, -1));
    // Mirroring Z reverses turns about X and Y and keeps those about Z: 30 degrees about Y become
    // -30.
    lens->setProperty("rotation", QQuaternion(turn.scalar(), -turn.x(), -turn.y(), turn.z()));
    lens->setProperty("fieldOfView", camera->FieldOfView());
    lens->setProperty("clipNear", camera->NearClip());
    lens->setProperty("clipFar", camera->FarClip());

    const auto highlighted = batcher->HighlightedBounds();
    // Without a highlight or a screen size the default area is used, whose empty rectangle
    // replaces that of the last frame.
    const auto area = highlighted && !camera->ScreenSize().isEmpty()
        ? OutlineArea::Around(*highlighted, *camera, window() ? window()->effectiveDevicePixelRatio() : 1)
        : OutlineArea();
    viewport->setProperty("outlineArea", area.rect);
    viewport->setProperty("outlineProjection", area.projection);
    viewport->setProperty("outlineSamples", area.samples);
}

QSGNode* SceneView::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // The nodes are built anew each time. Deleting the old root also deletes the picture below it,
    // with the texture that it owns.
    delete node;
    if (size().isEmpty() || (color.alpha() == 0 && background.isNull()))
        return nullptr;
    auto* plain = new QSGSimpleRectNode(boundingRect(), color);
    if (!background.isNull()) {
        auto* picture = new QSGSimpleTextureNode;
        picture->setTexture(window()->createTextureFromImage(background));
        picture->setOwnsTexture(true);
        picture->setFiltering(QSGTexture::Linear);
        picture->setRect(boundingRect());
        picture->setSourceRect(CroppedTo(background.size(), size()));
        // A child node is drawn after its parent, so the picture covers the colour.
        plain->appendChildNode(picture);
    }
    return plain;
}

Async<QImage> SceneView::Capture(QSize size)
{
    const Completion<QImage> captured;
    // A window that is not exposed draws no frames, so a grab from it would not become ready.
    const bool drawable = window() && window()->isExposed() && width() >= 1 && height() >= 1;
    const auto grab = drawable ? grabToImage(size) : nullptr;
    if (!grab) {
        captured.Resolve();
        return captured.Awaitable();
    }

    // Counted before Refresh, which would otherwise skip a hidden view.
    ++captures;
    Refresh();
    // The render thread uses the grab until it is ready, also when this view goes first; so the window holds it.
    auto* holder = new QObject(window());
    // The lambda's copy of `grab` keeps the result alive until the holder goes. The view may be
    // gone by then, hence the check of `self`.
    connect(grab.get(), &QQuickItemGrabResult::ready, holder, [self = Ref(this), holder, grab, captured] {
        if (self)
            --self->captures;
        // Deferred, because deleting the holder at once would end the connection whose lambda is
        // still running.
        holder->deleteLater();
        captured.Resolve(grab->image());
    });
    return captured.Awaitable();
}

int SceneView::BatchCount() const
{
    return batcher ? batcher->Count() : 0;
}

int SceneView::BatchBuildCount() const
{
    return batcher ? batcher->BuildCount() : 0;
}

} // namespace Engine
