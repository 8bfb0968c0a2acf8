/*
 * Checks how far a panel rises for the soft keyboard, and how work queued for the main thread is
 * run. The keyboard's height is simulated before the window is shown; a test then activates an
 * input, lets the movement finish and reads the lift from the scene position of the shared list.
 * All the movers act on that same list, so a test deactivates or disables one where the next
 * measurement must start from rest. The dispatcher test needs no scene and counts on frames being
 * advanced.
 */
#include "engine/runtime/Worker.h"
#include "engine/widgets/SoftKeyboard.h"
#include "support/WindowTest.h"
#include "toolkit/keyboard/KeyboardAdjuster.h"
#include "toolkit/keyboard/MainThreadDispatcher.h"

using namespace Tillora;
using Engine::InputField;

namespace {

class KeyboardTest : public Testing::WindowTest {
protected:
    // The simulated keyboard is set through a static call and would otherwise outlive the fixture
    // and reach the next test.
    ~KeyboardTest() override { Engine::SoftKeyboard::Simulate({}); }

    /// The inputs end 100, 200 and 500 above the window's bottom; the one that rises as it grows, and the one in a
    /// box that shows only its first line, 100.
    void Open(std::optional<qreal> keyboard)
    {
        // An empty value means no soft keyboard, 0 one whose height is unknown, and any other
        // number its height.
        Engine::SoftKeyboard::Simulate(keyboard);
        Show(R"(
            import QtQuick
            import Tillora.Runtime
            import Tillora.Toolkit
            Panel {
                Item {
                    id: list
                    TextBox { id: low; y: 452; multiline: true; KeyboardAdjuster { id: adjuster; objectToMove: list } }
                    TextBox { id: middle; y: 352; height: 48; KeyboardAdjuster { objectToMove: list } }
                    TextBox { id: high; y: 52; height: 48; KeyboardAdjuster { objectToMove: list } }
                    TextBox { id: simple; SimpleKeyboardMover { inputField: simple; content: list } }
                    TextBox { id: rising; y: 500 - height; multiline: true; KeyboardAdjuster { objectToMove: list } }
                    Item {
                        id: box
                        y: 452
                        width: 240
                        height: 48
                        clip: true
                        TextBox { id: boxed; multiline: true; KeyboardAdjuster { objectToMove: list } }
                    }
                }
            })");
    }

    qreal LiftAfterEditing(const QString& input)
    {
        Get<InputField>(input)->Activate();
        return SettledLift();
    }

    // A raised list has a negative scene y, so the sign is turned to give a positive lift. The
    // four seconds let the movement end before it is measured.
    qreal SettledLift()
    {
        Advance(4);
        return std::round(-Get("list")->mapToScene({}).y());
    }
};

TEST_F(KeyboardTest, ThePanelRisesJustFarEnoughForWhicheverInputIsEdited)
{
    Open(300);
    // The lift is the keyboard height less the input's distance from the bottom, plus a gap of 10:
    // 300 - 100 + 10 = 210 for "low" and 300 - 200 + 10 = 110 for "middle". "high" ends at 500,
    // above the keyboard, and needs none.
    EXPECT_NEAR(LiftAfterEditing("low"), 210, 1);
    EXPECT_EQ(LiftAfterEditing("middle"), 110);
    EXPECT_EQ(LiftAfterEditing("high"), 0);
    EXPECT_NEAR(LiftAfterEditing("low"), 210, 1);

    const qreal oneLine = Get("low")->implicitHeight();
    Get<InputField>("low")->SetText("one\ntwo\nthree");
    const qreal lift = SettledLift();
    EXPECT_GT(lift, 230);
    // The box grows downwards from a fixed top, so each added line lowers its end and the lift has
    // to grow by the same height.
    EXPECT_NEAR(lift, 210 + Get("low")->implicitHeight() - oneLine, 2);

    // Disabling puts the list back at once: the position is read with no time advanced.
    Get<KeyboardAdjuster>("adjuster")->SetEnabled(false);
    EXPECT_EQ(Get("list")->mapToScene({}).y(), 0);
    // The simple mover lifts by the whole keyboard height, even though its input is at the top of
    // the list.
    EXPECT_EQ(LiftAfterEditing("simple"), 300);
    Get<InputField>("simple")->Deactivate();
    EXPECT_EQ(SettledLift(), 0);
}

TEST_F(KeyboardTest, AnInputWhoseEndStaysPutAsItGrowsLeavesThePanelWhereItIs)
{
    Open(300);
    // "rising" keeps its end at 500 however tall it gets, and "boxed" is cut off at the same
    // height by its clipping parent, so forty lines must not add to the 210.
    for (const QString input : {"rising", "boxed"}) {
        EXPECT_NEAR(LiftAfterEditing(input), 210, 1) << input.toStdString();
        Get<InputField>(input)->SetText(QString("a line\n").repeated(40));
        EXPECT_NEAR(SettledLift(), 210, 1) << input.toStdString();
        Get<InputField>(input)->Deactivate();
        EXPECT_EQ(SettledLift(), 0);
    }
}

TEST_F(KeyboardTest, AKeyboardThatCannotBeMeasuredGetsTheFallBackHeights)
{
    Open(0);
    // With the same gap of 10, a lift of 150 corresponds to an assumed height of 240, as 240 - 100
    // + 10 = 150. The simple mover has its own fallback of 500.
    EXPECT_NEAR(LiftAfterEditing("low"), 150, 1);
    Get<InputField>("low")->Deactivate();
    EXPECT_EQ(SettledLift(), 0);
    EXPECT_EQ(LiftAfterEditing("simple"), 500);
}

TEST_F(KeyboardTest, NothingMovesWithoutASoftKeyboard)
{
    Open({});
    EXPECT_EQ(LiftAfterEditing("low"), 0);
    EXPECT_EQ(LiftAfterEditing("simple"), 0);
}

TEST_F(KeyboardTest, TheDispatcherKeepsItsOrderAndGoesOnAFrameAfterAFailure)
{
    QString ran;
    const auto* dispatcher = MainThreadDispatcher::Instance();
    // 'c' is queued while 'a' runs, so it lands behind the failing job and 'b'. The failure ends
    // that frame's work, which is why only "a" is there at first, and the rest follows later.
    dispatcher->Enqueue([&] {
        ran += 'a';
        dispatcher->Enqueue([&] { ran += 'c'; });
    });
    dispatcher->Enqueue([] { throw std::runtime_error("broken"); });
    dispatcher->Enqueue([&] { ran += 'b'; });
    Frames();
    EXPECT_EQ(ran, "a");
    EXPECT_EQ(log.TakeFaults().size(), 1);

    // Queued from a worker after 'c', so it must come last. Waiting for the full text also keeps
    // the captured locals alive until the jobs have run.
    Await(Engine::RunOnWorker([&] { dispatcher->Enqueue([&] { ran += 'd'; }); }));
    EXPECT_TRUE(WaitUntil([&] { return ran == "abcd"; }));
}

} // namespace
