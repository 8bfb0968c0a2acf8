/*
 * Moves the gallery's scrolling pages by drags, wheel turns and buttons, and compares places and
 * visible rows before and after. The keyboard test does the same for inputs that have to make room
 * for the keyboard and then return.
 */
#include "journeys/support/Journey.h"

namespace Tillora {

using ScrollingTour = Testing::Journey;

TEST_F(ScrollingTour, ALongListWithACarouselAStickyBarAndPullToRefresh)
{
    OpenDeveloperPage("Gallery: lists");
    See("Bed 1");
    Screenshots("gallery-lists");

    // The place is noted before the drag. The card must then stand exactly 280 to the left at the
    // same height, so the carousel follows one to one and the list does not move with it.
    const QPoint house = PointOf("House 3");
    Drag(house, house - QPoint(280, 0));
    EXPECT_EQ(PointOf("House 3"), house - QPoint(280, 0));

    // Neither drag taps the card that it starts on, and the bar stays in sight.
    Drag(PointOf("House 4"), PointOf("House 4") - QPoint(0, 80));
    Drag(PointOf("Bed 6"), {200, 100});
    Wheel({200, 500}, -10);
    EXPECT_TRUE(Sees("2000 beds"));
    EXPECT_FALSE(Sees("Bed 1"));
    Screenshot("gallery-lists-scrolled");

    Tap("Last bed");
    Tap("Bed 2000");
    See("1999 beds");
    Tap("First bed");
    See("Bed 1");

    // The wheel brings the list to its top, from where the pull downwards refreshes it. The bed
    // that the tap took away is counted again: 1999 becomes 2000.
    Wheel({200, 500}, 10);
    Drag({200, 400}, {200, 700});
    See("2000 beds");
    SeeNo("Refreshing");
}

TEST_F(ScrollingTour, NestedListsAndPinnedRows)
{
    OpenDeveloperPage("Gallery: nested scrolling");
    Screenshots("gallery-nested-scrolling");
    Drag(PointOf("Tray 4"), {200, 20});
    EXPECT_TRUE(Sees("Tray 1"));
    // Where the drag starts decides what moves: from Tray 4 it left Tray 1 in sight, from further
    // down it scrolls Tray 1 away.
    Drag({200, 800}, {200, 200});
    EXPECT_FALSE(Sees("Tray 1"));
    Press(Qt::Key_Escape);

    OpenDeveloperPage("Gallery: sticky rows");
    // The tap pins Row 2, which is why it outlasts the wheel while its neighbour Row 3 goes.
    Tap("Row 2");
    Wheel({200, 500}, -10);
    EXPECT_TRUE(Sees("Row 2"));
    EXPECT_FALSE(Sees("Row 3"));
    Screenshots("gallery-sticky-rows");
    Tap("Scroll to the pinned row");
    EXPECT_TRUE(Sees("Row 3"));
}

TEST_F(ScrollingTour, LayoutAndKeyboard)
{
    OpenDeveloperPage("Gallery: layout");
    Tap("Red, then green");
    Tap("Pulsing shadows");
    Screenshots("gallery-layout");
    Tap("Pulsing shadows");
    Tap("At once");
    SeeNo("Open a web page");
    Tap("Animated");
    SeeNo("Open it from here, too");
    Press(Qt::Key_Escape);

    OpenDeveloperPage("Gallery: keyboard");
    Screenshots("gallery-keyboard");
    for (const auto* label : {"Just clears the keyboard", "Rises by the keyboard's height", "Jumps by a guess"}) {
        const Ref input = See(label);
        // Scene y grows downwards, so risen means a smaller y. The input must come back to exactly
        // this value before the next one is tried.
        const qreal rest = input->mapToScene({}).y();
        Tap(label);
        WaitUntil("the input to rise", [&] { return input->mapToScene({}).y() < rest - 100; });
        Press(Qt::Key_Escape);
        WaitUntil("the input to return", [&] { return input->mapToScene({}).y() == rest; });
    }
}

} // namespace Tillora
