/*
 * Taps the tab bar's buttons and compares which panels are open, and which one shows its control,
 * after the slides have run. The three panels stack in the order attachments, comments, subtasks,
 * and State() writes that stack as a short string. Time moves by Advance() alone, so a test
 * chooses whether a tap falls during a slide or after it.
 */
#include "features/tasks/tabs/TaskTabManager.h"

#include "support/RuntimeTest.h"
#include "toolkit/animation/Animators.h"

namespace Tillora {
namespace {

struct CountingPanel : TaskTabPanel {
    void OnOpened() override { ++opened; }
    void OnClosed() override {}
    int opened = 0;
};

class TaskTabs : public Testing::RuntimeTest {
protected:
    CountingPanel* SpawnPanel()
    {
        return Spawn<CountingPanel>([this](CountingPanel& panel) {
            // The slide needs an item to move. Its parent is the fixture's items, which deletes it
            // along with itself.
            panel.animatePanel =
                Spawn<PositionAnimator>([this](PositionAnimator& slide) { slide.target = new QQuickItem(&items); });
        });
    }

    /// A letter for each open panel, in upper case for the one whose control is shown.
    QString State() const
    {
        QString state;
        // The order is fixed, so equal states give equal strings: "aC" means attachments and
        // comments are open and comments shows its control.
        for (const auto& [panel, letter] : {std::pair(attachments, 'a'), {comments, 'c'}, {subtasks, 's'}}) {
            if (panel->IsPanelOpen())
                state += panel->property("controlShown").toBool() ? QChar(letter).toUpper() : QChar(letter);
        }
        return state;
    }

    // Declared before the panels, because members are initialised in order and SpawnPanel()
    // already uses it.
    QQuickItem items;
    CountingPanel* attachments = SpawnPanel();
    CountingPanel* comments = SpawnPanel();
    CountingPanel* subtasks = SpawnPanel();
    TaskTabManager* tabs = Spawn<TaskTabManager>([this](TaskTabManager& bar) {
        bar.attachmentsPanel = attachments;
        bar.commentPanel = comments;
        bar.subtaskPanel = subtasks;
    });
};

TEST_F(TaskTabs, ATabOpensThePanelsBelowItAndASecondTapClosesItsOwn)
{
    using Bar = TaskTabManager;
    // Each row starts from the state the row before it left. From "acS" a tap on attachments gives
    // "A": the panels above it close while its own stays, and a second tap would be needed to
    // close that too.
    const std::pair<void (Bar::*)(), QString> taps[] = {
        {&Bar::CommentsButtonClicked, "aC"},   {&Bar::CommentsButtonClicked, "A"},
        {&Bar::AttachmentsButtonClicked, ""},  {&Bar::SubtaskButtonClicked, "acS"},
        {&Bar::SubtaskButtonClicked, "aC"},    {&Bar::SubtaskButtonClicked, "acS"},
        {&Bar::AttachmentsButtonClicked, "A"}, {&Bar::SubtaskButtonClicked, "acS"},
        {&Bar::DetailsButtonClicked, ""},
    };
    Frames();
    for (const auto& [tap, expected] : taps) {
        (tabs->*tap)();
        // Long enough for the slides to end. A tap during one would be ignored and the next row
        // would fail.
        Advance(0.5);
        EXPECT_EQ(State(), expected);
        EXPECT_EQ(tabs->detailsButton, !expected.isEmpty());
    }
}

TEST_F(TaskTabs, IgnoresATapDuringASlideAndAResetEndsTheSlide)
{
    Frames();
    tabs->CommentsButtonClicked();
    // The slide is still under way, so the next two taps have to do nothing. Had the second been
    // taken, comments would have closed.
    Advance(0.1);
    tabs->CommentsButtonClicked();
    tabs->SubtaskButtonClicked();
    Advance(0.5);
    EXPECT_EQ(State(), "aC");
    EXPECT_EQ(comments->opened, 1);

    tabs->SubtaskButtonClicked();
    Advance(0.1);
    tabs->ResetTabs();
    Advance(0.5);
    EXPECT_EQ(State(), "");
    // OnOpened() comes when a slide ends and not at the tap, so the reset keeps it from being
    // called.
    EXPECT_EQ(subtasks->opened, 0);
}

} // namespace
} // namespace Tillora
