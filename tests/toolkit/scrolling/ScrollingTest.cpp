/*
 * Checks which of two nested scroll areas gets a drag, how a sticky child holds its place, and
 * when a pull refreshes. Every test opens the same page with the component under test added to it,
 * then drags by pointer or feeds a first step straight to a scroll area. The results are read from
 * the two offsets, so each drag starts from where the last one left the page. Positions passed to
 * a drag are in window coordinates and hit different content once the page has scrolled.
 */
#include "support/WindowTest.h"
#include "toolkit/scrolling/DragHandOff.h"
#include "toolkit/scrolling/PullToRefresh.h"
#include "toolkit/scrolling/StickyScrollView.h"

using namespace Tillora;
using Engine::HitGroup;
using Engine::ScrollArea;

namespace {

class ScrollingTest : public Testing::WindowTest {
protected:
    /// A page of 2000 with a bar at 300, and below it an inner view of 400 that holds 1000 each way.
    void Open(const QString& components, bool horizontal = false)
    {
        // The items add up to 300 + 50 + 400 + 1250 = 2000, so the inner view lies from 350 to 750
        // on the page.
        Show(QString(R"(
            import QtQuick
            import Tillora.Runtime
            import Tillora.Toolkit
            import Tillora.Widgets
            Panel {
                ScrollView {
                    id: page
                    anchors.fill: parent
                    Column {
                        Item { id: banner; width: 400; height: 300 }
                        Item { id: bar; width: 400; height: 50 }
                        HitGroup {
                            id: group
                            width: 400; height: 400
                            ScrollView { id: inner; anchors.fill: parent; horizontal: %2; Item { width: 1000; height: 1000 } }
                        }
                        Item { width: 400; height: 1250 }
                    }
                }
                Item { id: icon }
                %1
            })")
                 .arg(components, horizontal ? "true" : "false"));
        page = Get<ScrollArea>("page");
        inner = Get<ScrollArea>("inner");
    }

    /// Whether a drag on `area` that starts with this step is handed to `other`.
    static bool HandsOver(ScrollArea* area, ScrollArea* other, QPointF firstStep)
    {
        area->BeginDrag(firstStep);
        const bool handedOver = other->IsDragging();
        // Exactly one of the two may be dragging after the first step. Ending the drag on the
        // original area must also end it on the other and leave the original usable.
        EXPECT_NE(area->IsDragging(), handedOver);
        area->EndDrag();
        EXPECT_TRUE(area->interactive && !other->IsDragging());
        return handedOver;
    }

    ScrollArea* page = nullptr;
    ScrollArea* inner = nullptr;
};

TEST_F(ScrollingTest, APullDownAtTheTopOfAnInnerListScrollsThePage)
{
    Open("NestedScrollRectController { innerScrollRect: inner; outerScrollRect: page }");
    page->SetOffset(300);
    // At offset 300 the inner view covers 50 to 450 of the window, so the drag starts on it. It is
    // at its top and cannot go further, so the page moves from 300 to 200.
    Drag({200, 200}, {0, 100});
    EXPECT_EQ(page->Offset(), 200);

    // Once scrolled to 150, the inner list uses the pull of 100 itself, ending at 50, and the page
    // stays put.
    Drag({200, 400}, {0, -150});
    Drag({200, 300}, {0, 100});
    EXPECT_EQ(inner->Offset(), 50);
    EXPECT_EQ(page->Offset(), 200);
}

TEST_F(ScrollingTest, TheBlockingControllerNeedsAClearPullAndRestoresAllWhenDisabled)
{
    Open("RaycastBlockingController { id: logic; innerScrollRect: inner; outerScrollRect: page; "
         "targetObjectWithCanvasGroup: group }");
    // A downward step of 6 is enough and 4 is not. With {9, 8} the downward part is large enough,
    // but the step goes more sideways than down.
    EXPECT_TRUE(HandsOver(inner, page, {0, 6}));
    EXPECT_FALSE(HandsOver(inner, page, {0, 4}));
    EXPECT_FALSE(HandsOver(inner, page, {9, 8}));

    // The pointer stays down here, so the component is disabled in the middle of a drag it has
    // handed over, and must undo its changes then rather than at the release.
    Pull({200, 400}, {0, 100});
    EXPECT_FALSE(Get<HitGroup>("group")->BlocksRaycasts());
    Get<DragHandOff>("logic")->SetEnabled(false);
    EXPECT_TRUE(Get<HitGroup>("group")->BlocksRaycasts() && inner->interactive && !page->IsDragging());
    Release();
}

TEST_F(ScrollingTest, ThePageKeepsDragsUntilItsTriggerHasReachedTheTop)
{
    Open("OuterRaycastBlockingController { innerScrollRect: inner; outerScrollRect: page; triggerObject: bar; "
         "targetObjectWithCanvasGroup: group }");
    for (const auto device : {Pointer::Mouse, Pointer::Touch}) {
        pointer = device;
        page->SetOffset(0);
        inner->SetOffset(0);
        // The drag begins on the inner view, but the bar is still 300 below the top, so the page
        // takes all of it. That brings the bar exactly to the edge, and the next drag goes to the
        // inner view.
        Drag({200, 550}, {0, -300});
        EXPECT_EQ(inner->Offset(), 0);
        Drag({200, 400}, {0, -200});
        EXPECT_EQ(page->Offset(), 300);
        EXPECT_EQ(inner->Offset(), 200);
    }
}

TEST_F(ScrollingTest, ACarouselGivesUpOnlyAClearlyVerticalDrag)
{
    Open("VerticalDragHorizontalScrollController { innerHorizontalScrollRect: inner; outerVerticalScrollRect: page; "
         "targetObjectWithCanvasGroup: group }",
         true);
    // Vertical must clearly outweigh horizontal: 6 against 3 is handed over, 7 against 5 is not.
    EXPECT_TRUE(HandsOver(inner, page, {3, 6}));
    EXPECT_FALSE(HandsOver(inner, page, {5, 7}));
}

TEST_F(ScrollingTest, AStickyChildStaysAtTheEdgeUntilAnotherIsAttached)
{
    Open("StickyScrollView { id: view; scrollRect: page } StickyScrollViewWrapper { id: wrapper }");
    auto* view = Get<StickyScrollView>("view");
    auto* wrapper = Get<StickyScrollViewWrapper>("wrapper");
    const auto barTop = [this] { return Get("bar")->mapToScene({}).y(); };
    QStringList calls;
    EXPECT_FALSE(wrapper->IsStickyAtTop(view));

    // Child 1 of the page's column is the bar; the banner is child 0.
    wrapper->AttachStickyElement(1, [&] { calls << "attached"; }, [&] { calls << "detached"; });
    page->SetOffset(900);
    EXPECT_TRUE(wrapper->IsSticked() && wrapper->IsStickyAtTop(view));
    view->SnapToStickedElement();
    // Snapping scrolls to where the bar belongs, at 300, so that it is at the edge without being
    // held there.
    EXPECT_EQ(page->Offset(), 300);
    page->SetOffset(100);
    EXPECT_EQ(barTop(), 200);

    page->SetOffset(900);
    view->AddOneFrameDelayForCanvasRebuild = true;
    wrapper->AttachStickyElement(0, [&] { calls << "second"; });
    // Attaching the banner lets go of the bar, which returns to its own place: 300 - 900 = -600.
    // The new callback is held back for a frame by the delay, so it is not among the calls yet.
    EXPECT_EQ(barTop(), -600);
    EXPECT_THAT(calls, testing::ElementsAre("attached", "detached"));
    Frames();
    EXPECT_EQ(calls.last(), "second");
}

TEST_F(ScrollingTest, OnlyAFullPullFromTheTopRefreshes)
{
    Open("PullToRefresh { id: pull; scrollRect: page; refreshIcon: icon }");
    auto* pull = Get<PullToRefresh>("pull");
    int refreshes = 0;
    pull->OnRefresh.Add(pull, [&] { ++refreshes; });
    const auto pullBy = [this](int distance) {
        Drag({200, 20}, {0, distance});
        Advance(1);
    };

    // Just short of the distance needed. The longer pull after it fails for another reason: it
    // starts 5 below the top.
    pullBy(398);
    page->SetOffset(5);
    pullBy(500);
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(Get("icon")->isVisible());

    pullBy(400);
    // The first refresh has not been finished, so a second full pull must not raise the event
    // again.
    pullBy(400);
    EXPECT_EQ(refreshes, 1);
    const qreal angle = Get("icon")->rotation();
    Advance(0.5);
    // The angle falls by 100 in half a second: the icon turns anticlockwise at 200 degrees a
    // second.
    EXPECT_NEAR(angle - Get("icon")->rotation(), 100, 0.1);
    pull->FinishRefresh();
    EXPECT_FALSE(Get("icon")->isVisible());
}

} // namespace
