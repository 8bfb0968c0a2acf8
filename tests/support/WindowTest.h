#pragma once

#include "support/RuntimeTest.h"

#include <QQuickWindow>

namespace Testing {

/// A test of controls: a small scene in an off-screen window of 400 x 600, with real input on the stepped clock.
class WindowTest : public RuntimeTest {
protected:
    enum class Pointer { Mouse, Touch };

    WindowTest();

    /// Like `LoadQml`, and fills the window with the scene.
    void Show(const QString& source);
    /// What has that `id` in the scene.
    template<class T = QQuickItem>
    T* Get(const QString& id) const
    {
        return Engine::Ref(qobject_cast<T*>(Named(id))).operator->();
    }

    /// Steps a frame, and lays the scene out as drawing it would.
    void Settle();

    void Press(QPoint position);
    void MoveTo(QPoint position);
    void Release();
    void Tap(QPoint position);
    /// Presses, and moves by `distance` in ten frames; the pointer stays down.
    void Pull(QPoint from, QPoint distance);
    /// Pulls, comes to rest and lets go.
    void Drag(QPoint from, QPoint distance);

    Pointer pointer = Pointer::Mouse;
    std::unique_ptr<QQuickWindow> window;
    Engine::Ref<Engine::Panel> scene;

private:
    QObject* Named(const QString& id) const;

    QPoint last;
};

} // namespace Testing
