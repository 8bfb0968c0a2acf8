/*
 * Shows a QML scene in a window and feeds it mouse or touch input, as `pointer` says. `Show` comes
 * first, since it creates the scene that the lookups need. The gestures are built from `Press`,
 * `MoveTo` and `Release`, with stepped frames between them.
 */
#include "support/WindowTest.h"

#include <QQmlContext>
#include <QTest>

namespace Testing {
namespace {

QPointingDevice* Touchscreen()
{
    // One device serves all tests of the process.
    static auto* const device = QTest::createTouchDevice();
    return device;
}

} // namespace

WindowTest::WindowTest()
{
    qputenv("QML_NO_TOUCH_COMPRESSION", "1"); // else a finger's moves wait for a frame to be drawn
    // Qt wants the graphics API chosen before the first window is constructed.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    window = std::make_unique<QQuickWindow>();
    window->resize(400, 600);
}

void WindowTest::Show(const QString& source)
{
    scene = LoadQml(source);
    scene->setParentItem(window->contentItem());
    scene->setSize(window->size());
    window->show();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Settle();
}

QObject* WindowTest::Named(const QString& id) const
{
    return qmlContext(scene)->objectForName(id);
}

void WindowTest::Settle()
{
    Frames();
    window->grabWindow();
}

void WindowTest::Press(QPoint position)
{
    // Kept because `Release` takes no position of its own.
    last = position;
    if (pointer == Pointer::Touch)
        QTest::touchEvent(window.get(), Touchscreen()).press(0, position);
    else
        QTest::mousePress(window.get(), Qt::LeftButton, {}, position);
}

void WindowTest::MoveTo(QPoint position)
{
    last = position;
    if (pointer == Pointer::Touch)
        QTest::touchEvent(window.get(), Touchscreen()).move(0, position);
    else
        QTest::mouseMove(window.get(), position);
}

void WindowTest::Release()
{
    if (pointer == Pointer::Touch)
        QTest::touchEvent(window.get(), Touchscreen()).release(0, last);
    else
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, last);
}

void WindowTest::Tap(QPoint position)
{
    Press(position);
    Release();
}

void WindowTest::Pull(QPoint from, QPoint distance)
{
    constexpr int Steps = 10;
    Press(from);
    for (int step = 1; step <= Steps; ++step) {
        Frames();
        // Multiplying first keeps rounding from adding up: for a distance of 25 the first step is
        // at 3 and the tenth at exactly 25.
        MoveTo(from + distance * step / Steps);
    }
}

void WindowTest::Drag(QPoint from, QPoint distance)
{
    Pull(from, distance);
    // The pointer rests here, so that the release does not directly follow a move.
    Advance(0.2);
    Release();
    Settle();
}

} // namespace Testing
