/*
 * Sends touches, mouse drags and keys to a chart inside a scrolling page and checks which of them
 * answers: the zoom controller, which changes the chart's view, or the page, which scrolls.
 * `SetUp` must first load the scene, look up the three objects and give the chart its points. The
 * zoom controller is told the number of points separately, and its limits follow that number.
 */
#include "features/sensors/chart/GraphPinchZoom.h"
#include "features/sensors/graphs/SensorSeries.h"
#include "support/WindowTest.h"

#include <QQuickWindow>
#include <QTest>

namespace Tillora {

namespace {

/// A chart of 101 points, 400 pixels wide, at the top of a page that scrolls.
class GraphGestures : public Testing::WindowTest {
protected:
    void SetUp() override
    {
        Show(R"(
            import QtQuick
            import Tillora.Runtime
            import Tillora.Sensors
            import Tillora.Toolkit
            Panel {
                GraphPinchZoom { id: zoom; graph: chart; input: touches }
                ScrollView {
                    id: page
                    anchors.fill: parent
                    Item {
                        width: 400; height: 2000
                        LineChart { id: chart; width: 400; height: 400; ChartInput { id: touches; anchors.fill: parent } }
                    }
                }
            })");
        chart = Get<LineChart>("chart");
        page = Get<Engine::ScrollArea>("page");
        zoom = Get<GraphPinchZoom>("zoom");
        LineChart::Curve curve;
        // 101 points lie at x 0 to 100, so the full view is 100 wide.
        SensorSeries::AddSmoothedCurvePoints(curve, std::vector(101, 1.0));
        chart->SetCurves({curve}, {});
        zoom->OnGraphDataChanged(101);
    }

    // Zero seconds makes a short press; the two frames after the release let its effect land.
    void HoldKey(Qt::Key key, double seconds)
    {
        QTest::keyPress(window.get(), key);
        Advance(seconds);
        QTest::keyRelease(window.get(), key);
        Frames(2);
    }

    LineChart* chart = nullptr;
    Engine::ScrollArea* page = nullptr;
    GraphPinchZoom* zoom = nullptr;
};

TEST_F(GraphGestures, APinchZoomsAndHoldsThePageUntilItEnds)
{
    auto* screen = QTest::createTouchDevice();
    // Settles the scene before each event. The returned sequence sends its event when it is
    // destroyed, at the end of the statement.
    const auto fingers = [&] {
        Settle();
        return QTest::touchEvent(window.get(), screen);
    };
    fingers().press(0, {200, 200});
    fingers().move(0, {200, 200}).press(1, {200, 250});
    fingers().move(0, {200, 150}).move(1, {200, 300});
    window->grabWindow(); // Qt holds a move back until the next frame
    // The fingers went from 50 to 150 pixels apart, which narrows the view from 100 to 70.
    EXPECT_NEAR(chart->ViewSize(), 70, 0.01);
    EXPECT_FALSE(page->interactive);
    EXPECT_EQ(page->Offset(), 0);

    fingers().move(0, {200, 150}).release(1, {200, 300});
    fingers().release(0, {200, 150});
    EXPECT_TRUE(page->interactive);
    EXPECT_NEAR(chart->ViewSize(), 70, 0.01);
}

TEST_F(GraphGestures, OneFingerPansSidewaysAndScrollsThePageOtherwise)
{
    for (const Pointer kind : {Pointer::Mouse, Pointer::Touch}) {
        pointer = kind;
        page->SetOffset(0);
        zoom->ResetZoom();
        Drag({300, 200}, {-200, 0});
        EXPECT_TRUE(chart->IsAutomaticView());

        zoom->Zoom(0.4);
        Advance(1);
        // Half of the chart's 400 pixels moves the view by half its width, 20 of 40. The upward
        // part is smaller than the sideways part, so the page stays put.
        Drag({300, 200}, {-200, -40});
        EXPECT_NEAR(chart->ScrollOffset(), 20, 0.01);
        EXPECT_EQ(page->Offset(), 0);

        Advance(1);
        Drag({300, 300}, {-20, -100});
        EXPECT_NEAR(chart->ScrollOffset(), 20, 0.01);
        EXPECT_GT(page->Offset(), 50);

        // The pause sets the taps apart from the drag; the second tap, right after the first, is
        // what resets the zoom.
        Advance(1);
        Tap({200, 100});
        EXPECT_FALSE(chart->IsAutomaticView());
        Tap({200, 100});
        EXPECT_TRUE(chart->IsAutomaticView());
    }
}

TEST_F(GraphGestures, KeysZoomAndPanWithinTheData)
{
    zoom->panSpeed = 500;
    HoldKey(Qt::Key_Q, 3);
    // Zooming in stops at 2 units, so the offset below can reach 100 - 2 = 98, however long the
    // key is held.
    EXPECT_EQ(chart->ViewSize(), 2);
    HoldKey(Qt::Key_D, 1);
    EXPECT_EQ(chart->ScrollOffset(), 98);
    HoldKey(Qt::Key_A, 1);
    EXPECT_EQ(chart->ScrollOffset(), 0);
    HoldKey(Qt::Key_E, 3);
    EXPECT_TRUE(chart->IsAutomaticView());

    HoldKey(Qt::Key_Q, 0.2);
    EXPECT_FALSE(chart->IsAutomaticView());
    HoldKey(Qt::Key_R, 0);
    EXPECT_TRUE(chart->IsAutomaticView());

    // Three points span 2 units, already the narrowest view, so zooming in changes nothing.
    zoom->OnGraphDataChanged(3);
    HoldKey(Qt::Key_Q, 1);
    EXPECT_TRUE(chart->IsAutomaticView());
}

} // namespace

} // namespace Tillora
