/*
 * Exercises the sheet's life: sliding in, switching pages, closing, and following the screen it
 * belongs to. The fixture loads two pages and an opener, and writes each opened or closed report
 * into a list. Time moves when a test advances it, so a test can stop in mid-slide and act there;
 * half a second is enough for a slide to finish. Two tests load a different scene in place of the
 * first.
 */
#include "SheetFixture.h"
#include "engine/widgets/ItemPose.h"
#include "toolkit/sheets/ShowSpecificPopup.h"

namespace Tillora {
namespace {

using testing::ElementsAre;

class SheetTest : public SheetFixture {
protected:
    SheetTest()
    {
        LoadSheet(R"(SheetPage { id: first; name: "first" } SheetPage { id: second; name: "second" })",
                  "ShowSpecificPopup { id: opener }");
        sheet->OnPopupOpened.Add(scene.Get(), [this](Panel* page) { heard << "opened " + page->Name(); });
        sheet->OnPopupClosed.Add(scene.Get(), [this](Panel* page) { heard << "closed " + page->Name(); });
    }

    /// How far the page's card is below its shown place.
    double Drop(const QString& page) const
    {
        // The pose's y grows upwards, so a card below its place has a negative y; the sign is
        // turned to make y = -300 a drop of 300.
        return -Engine::ItemPose::Of(Get(page)->childItems().first())->Position().y();
    }
};

TEST_F(SheetTest, SlidesInAndReportsTheCloseWhenItHasSlidOut)
{
    sheet->StartShowPopup(Get("first"));
    EXPECT_GT(Drop("first"), 0);
    EXPECT_EQ(sheet->backgroundBlockingPanel->opacity(), 0);
    Advance(0.5);
    EXPECT_EQ(Drop("first"), 0);
    EXPECT_EQ(sheet->backgroundBlockingPanel->opacity(), 1);
    // Showing the page that is already shown adds no second "opened first".
    sheet->StartShowPopup(Get("first"));

    sheet->StartHidePopup();
    Advance(0.1);
    // Neither call may disturb the running close: the second hide must not cause another close
    // report, and the show is refused with a log message instead of being queued.
    sheet->StartHidePopup();
    sheet->StartShowPopup(Get("second"));
    EXPECT_TRUE(log.Contains("Hide animation in progress. Cannot show."));
    EXPECT_THAT(heard, ElementsAre("opened first"));

    EXPECT_FALSE(StaysOpen());
    EXPECT_THAT(heard, ElementsAre("opened first", "closed first"));
    EXPECT_FALSE(Get("first")->IsActive());
}

TEST_F(SheetTest, APageThatIsSwitchedToStandsInItsShownPlace)
{
    Open("second");
    sheet->StartHidePopup();
    Advance(0.5);
    Open("first");

    // The second page slid out when it was closed earlier. Switching to it while the sheet is open
    // must put its card back at once, so the drop is checked without advancing time.
    sheet->StartShowPopup(Get("second"));
    EXPECT_EQ(Drop("second"), 0);
    EXPECT_TRUE(Get("second")->isVisible());
    EXPECT_FALSE(Get("first")->isVisible());
    EXPECT_EQ(heard.last(), "opened second");
}

TEST_F(SheetTest, ClosesWhileStillOpeningAndWhenItsScreenIsHiddenInMidClose)
{
    sheet->StartShowPopup(Get("first"));
    Frames(2);
    sheet->StartHidePopup();
    EXPECT_FALSE(StaysOpen());

    Open("first");
    sheet->StartHidePopup();
    // Hiding the screen cuts the slide short but still completes the close. That gives the second
    // "closed first", and the sheet does not come back with its screen.
    Get("screen")->SetActive(false);
    Get("screen")->SetActive(true);
    EXPECT_FALSE(Get("sheet")->IsActive());
    EXPECT_EQ(heard.count("closed first"), 2);

    Open("second");
    sheet->StartHidePopup();
    // Destroying the screen in mid-close is different: no "closed second" follows, even after the
    // time the slide would have taken.
    Get("screen")->Destroy();
    Advance(0.5);
    EXPECT_EQ(heard.last(), "opened second");
}

TEST_F(SheetTest, IsDrawnInItsHostButComesAndGoesWithItsScreen)
{
    // The host lies beside the screen, not inside it, so hiding or destroying the screen does not
    // reach the page through the item tree; the sheet has to pass it on.
    LoadSheet("host: above; SheetPage { id: page }", "Item { id: above }");
    const auto* host = Get<QQuickItem>("above");
    Open("page");
    EXPECT_TRUE(host->isAncestorOf(Get("page")));

    Get("screen")->SetActive(false);
    EXPECT_FALSE(Get("page")->isVisible());
    Get("screen")->SetActive(true);
    EXPECT_TRUE(Get("page")->isVisible());

    Get("screen")->Destroy();
    EXPECT_THAT(host->childItems(), testing::IsEmpty());
}

TEST_F(SheetTest, APanelCanStartBelowItsOwnHeight)
{
    LoadSheet("SheetPage {}", "Panel { id: drawer; height: 120; SetNegativeHeightPosition {} }");
    EXPECT_EQ(Get("drawer")->mapToScene({}).y(), 120);
}

TEST_F(SheetTest, AnOpenerSaysWhatItLacks)
{
    auto* opener = Get<ShowSpecificPopup>("opener");
    // The controller is asked for first, then the panel. Neither incomplete attempt opens
    // anything, so the list holds just the report from the complete setup.
    opener->TriggerPopup();
    EXPECT_TRUE(log.Contains("PopupController reference is missing."));
    opener->SetPopupController(sheet);
    opener->TriggerPopup();
    EXPECT_TRUE(log.Contains("ContentPanel reference is missing."));

    opener->Setup(sheet, Get("second"));
    opener->TriggerPopup();
    EXPECT_THAT(heard, ElementsAre("opened second"));
}

} // namespace
} // namespace Tillora
