/*
 * Checks the geometry of wrapped rows, linked sizes and safe areas, and the state of an animated
 * dropdown, on small scenes written inline. Each test shows its own panel, changes a property or
 * calls the logic, and then reads positions, sizes or scale. Flow changes need a settle before
 * they are read, while the size link and the restart of a hidden dropdown are expected to act at
 * once.
 */
#include "support/WindowTest.h"
#include "toolkit/layout/DropdownButtons.h"

using namespace Tillora;

namespace {

class LayoutTest : public Testing::WindowTest {
protected:
    void Open(const QString& body)
    {
        Show("import QtQuick; import Tillora.Runtime; import Tillora.Toolkit; Panel { " + body + " }");
    }
};

TEST_F(LayoutTest, ChipsWrapAndAlign)
{
    Open(R"(
        FlowLayoutGroup {
            id: flow
            width: 300
            Repeater { model: 2; Item { width: 100; height: 40 } }
            Item { width: 100; height: 40; visible: false }
            Item { id: third; width: 100; height: 40 }
        }
        function align() {
            flow.height = 190;
            flow.childAlignment = FlowLayoutGroup.HorizontalAlignment.Right;
            flow.lineAlignment = FlowLayoutGroup.VerticalAlignment.Middle;
        })");
    // Two chips and a gap of 10 take 210, and a third would need 320 of the 300 available, so it
    // wraps to y = 40 + 10. The invisible item takes no place.
    EXPECT_EQ(Get("third")->position(), QPointF(0, 50));
    EXPECT_EQ(Get("flow")->height(), 90);

    QMetaObject::invokeMethod(scene, "align");
    Settle();
    // Right: 300 - 100 = 200. Middle: the rows are 90 high in 190, so they start at 50 and the
    // second one at 50 + 50 = 100.
    EXPECT_EQ(Get("third")->position(), QPointF(200, 100));

    Get("third")->setWidth(80);
    Settle();
    // At 80 wide the row needs 100 + 10 + 100 + 10 + 80 = 300, an exact fit, so all three share
    // one row: x = 220, y = (190 - 40) / 2 = 75.
    EXPECT_EQ(Get("third")->position(), QPointF(220, 75));
}

TEST_F(LayoutTest, PanelsFollowALinkedSizeAndTheSafeArea)
{
    Open(R"(
        Item { id: target; height: 100 }
        Item { id: source; height: 500 }
        Item { id: safe }
        UISizeLinker { targetRectTransform: target; sourceRectTransform: source }
        UISafezoneFormatter { rectTransform: safe })");
    EXPECT_EQ(Get("source")->height(), 500);
    Get("target")->setHeight(215);
    EXPECT_EQ(Get("source")->height(), 400);
    EXPECT_EQ(QRectF(Get("safe")->position(), Get("safe")->size()), QRectF(50, 200, 300, 250));
}

TEST_F(LayoutTest, AnAnimatedDropdownIgnoresClicksWhileItMovesAndSurvivesBeingHidden)
{
    Open(R"(
        Panel { id: header; DropdownButtonAnimation { id: logic; managedButtons: [header, entry] } }
        Panel { id: entry })");
    auto* logic = Get<DropdownButtonLogic>("logic");
    auto* header = Get<Panel>("header");
    auto* entry = Get<Panel>("entry");

    logic->DropdownSwitch();
    Advance(0.15);
    EXPECT_NEAR(entry->scale(), 0.5, 0.01);
    // Falls halfway through closing. Had it counted, the entry would be open again a second later.
    logic->DropdownSwitch();
    Advance(1);
    EXPECT_TRUE(header->IsActive() && !entry->IsActive() && entry->scale() == 0);

    logic->DropdownSwitch();
    EXPECT_TRUE(entry->IsActive());
    // The header owns the animation, so hiding it interrupts the opening. The entry must then be
    // at full scale, and the next switch must work rather than be taken for a click during
    // movement.
    header->SetActive(false);
    header->SetActive(true);
    EXPECT_EQ(entry->scale(), 1);
    logic->DropdownSwitch();
    Advance(1);
    EXPECT_FALSE(entry->IsActive());
}

} // namespace
