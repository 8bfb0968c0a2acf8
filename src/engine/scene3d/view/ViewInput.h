#pragma once

#include <QPointer>
#include <QVector2D>

#include <optional>

class QKeyEvent;
class QMouseEvent;
class QQuickWindow;
class QTouchEvent;

namespace Engine {

class SceneView;

/// Turns the pointer events of a view, and the keys of its window, into `Input`. It is a child of the view.
class ViewInput : public QObject {
public:
    explicit ViewInput(SceneView& view);
    ~ViewInput() override;

    void SetActive(bool value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class MouseGesture { None, OneFinger, TwoTogether, TwoOpposed };
    using Feeder = void (*)(int, const QVector2D&, std::optional<double>);

    void Watch(QQuickWindow* newWindow);
    void HandleWindowEvent(const QEvent& event) const;
    bool HandleViewEvent(const QEvent& event);
    void HandleTouch(const QTouchEvent& event) const;
    void HandleMouse(const QMouseEvent& event);
    void FeedMouse(Feeder feed, const QVector2D& position, double time) const;

    SceneView& view;
    QPointer<QQuickWindow> window;
    bool active = false;
    MouseGesture gesture = MouseGesture::None;
    QVector2D pressPosition;
};

} // namespace Engine
