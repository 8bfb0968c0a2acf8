/*
 * Drives a page of nested controls by pointer and checks the scroll offsets. Each test runs once
 * by touch and once by mouse, as SetUp() picks the pointer from the parameter. The content is 2000
 * high in a view of 600, so offsets go from 0 to 1400. Tests aim at items by window coordinates,
 * which match the heights in the QML only while the page is at offset 0.
 */
#include "engine/widgets/ScrollArea.h"

#include "support/WindowTest.h"

#include <QTest>

using Engine::ScrollArea;

namespace {

class ScrollAreaTest : public Testing::WindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        pointer = GetParam() ? Pointer::Touch : Pointer::Mouse;
        Show(R"(
            import QtQuick
            import QtQuick.Templates as T
            import Tillora.Runtime
            import Tillora.Widgets
            Panel {
                id: root
                property int clicks
                ScrollArea {
                    id: page
                    anchors.fill: parent
                    Column {
                        width: parent.width
                        T.Button { width: 400; height: 100; onClicked: root.clicks++ }
                        Item { width: 400; height: 100; TapHandler { onTapped: root.clicks++ } }
                        ScrollArea { id: carousel; horizontal: true; width: 400; Item { width: 900; height: 100 } }
                        ScrollArea { id: inner; width: 400; height: 100; Item { width: 400; height: 900 } }
                        TextInput { id: input; width: 400; height: 100; text: "Basil" }
                        Item { id: filler; width: 400; height: 1450 }
                        Item { id: last; width: 400; height: 50 }
                    }
                }
            })");
        page = Get<ScrollArea>("page");
    }

    int Clicks() const { return scene->property("clicks").toInt(); }

    ScrollArea* page = nullptr;
};

TEST_P(ScrollAreaTest, TakesADragFromAButtonButLeavesItATap)
{
    // Both drags end inside the control they began on, 90 to 30 and 190 to 130, so a press that
    // the page hadn't taken over would count as a click.
    for (const int y : {90, 190}) {
        Tap({200, y});
        Drag({200, y}, {0, -60});
        EXPECT_EQ(page->Offset(), 60);
        page->SetOffset(0);
    }
    EXPECT_EQ(Clicks(), 2);
}

TEST_P(ScrollAreaTest, TheInnermostAreaThatMovesThatWayTakesTheDrag)
{
    Drag({300, 250}, {-120, -20});
    Drag({200, 390}, {0, -70});
    EXPECT_EQ(page->Offset(), 0);
    // This drag comes last because it scrolls the page, which moves the items away from the
    // coordinates used above.
    Drag({300, 250}, {-20, -120});

    EXPECT_EQ(Get<ScrollArea>("carousel")->Offset(), 120);
    EXPECT_EQ(Get<ScrollArea>("inner")->Offset(), 70);
    EXPECT_EQ(page->Offset(), 120);
}

TEST_P(ScrollAreaTest, CoastsAfterAFlingUntilAPressCatchesIt)
{
    Pull({200, 550}, {0, -200});
    Release();
    Advance(0.1);
    const qreal coasted = page->Offset();
    // The pull itself accounts for 200; the rest is coasting.
    EXPECT_GT(coasted, 260);

    Tap({200, 20});
    Advance(1);
    EXPECT_EQ(page->Offset(), coasted);
    EXPECT_FALSE(page->IsMoving());
}

TEST_P(ScrollAreaTest, SpringsBackFromAPullAndFollowsShrinkingContent)
{
    Pull({200, 50}, {0, 200});
    // Beyond the edge the content follows by half the pull.
    EXPECT_EQ(page->Offset(), -100);
    Release();
    Advance(1);
    EXPECT_EQ(page->NormalizedPosition(), 1);

    // Normalized positions run from 1 at the start to 0 at the end.
    page->SetNormalizedPosition(0);
    EXPECT_EQ(page->Offset(), 1400);
    Get("filler")->setHeight(150);
    Settle();
    // The content is now 700 high, which leaves 700 - 600 = 100 to scroll.
    EXPECT_EQ(page->Offset(), 100);
}

TEST_P(ScrollAreaTest, LeavesAnEditedInputAloneAndFollowsFocusKeysAndWheel)
{
    Get("input")->forceActiveFocus();
    Drag({200, 480}, {0, -60});
    EXPECT_EQ(page->Offset(), 0);

    QTest::keyClick(window.get(), Qt::Key_PageDown);
    // A page key moves by nine tenths of the 600 in view.
    EXPECT_EQ(page->Offset(), 540);
    Get("last")->forceActiveFocus();
    EXPECT_EQ(page->Offset(), 1400);

    // A positive angle delta scrolls back towards the start.
    QWheelEvent wheel({200, 300}, {200, 300}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &wheel);
    EXPECT_LT(page->Offset(), 1400);
}

INSTANTIATE_TEST_SUITE_P(, ScrollAreaTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Mouse"; });

} // namespace
