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
    ~KeyboardTest() override { Engine::SoftKeyboard::Simulate({}); }

    /// The inputs end 100, 200 and 500 above the window's bottom.
    void Open(std::optional<qreal> keyboard)
    {
        Engine::SoftKeyboard::Simulate(keyboard);
        Show(R"(
            import QtQuick
            import Tillora.Runtime
            import Tillora.Toolkit
            Panel {
                Item {
                    id: list
                    TextBox { id: low; y: 452; height: 48; multiline: true; KeyboardAdjuster { id: adjuster; objectToMove: list } }
                    TextBox { id: middle; y: 352; height: 48; KeyboardAdjuster { objectToMove: list } }
                    TextBox { id: high; y: 52; height: 48; KeyboardAdjuster { objectToMove: list } }
                    TextBox { id: simple; SimpleKeyboardMover { inputField: simple; content: list } }
                }
            })");
    }

    qreal LiftAfterEditing(const QString& input)
    {
        Get<InputField>(input)->Activate();
        return SettledLift();
    }

    qreal SettledLift()
    {
        Advance(4);
        return std::round(-Get("list")->mapToScene({}).y());
    }
};

TEST_F(KeyboardTest, ThePanelRisesJustFarEnoughForWhicheverInputIsEdited)
{
    Open(300);
    EXPECT_EQ(LiftAfterEditing("low"), 210);
    EXPECT_EQ(LiftAfterEditing("middle"), 110);
    EXPECT_EQ(LiftAfterEditing("high"), 0);
    EXPECT_EQ(LiftAfterEditing("low"), 210);

    const qreal oneLine = Get("low")->implicitHeight();
    Get<InputField>("low")->SetText("one\ntwo\nthree");
    const qreal lift = SettledLift();
    EXPECT_GT(lift, 230);
    EXPECT_NEAR(lift, 210 + Get("low")->implicitHeight() - oneLine, 1);

    Get<KeyboardAdjuster>("adjuster")->SetEnabled(false);
    EXPECT_EQ(Get("list")->mapToScene({}).y(), 0);
    EXPECT_EQ(LiftAfterEditing("simple"), 300);
    Get<InputField>("simple")->Deactivate();
    EXPECT_EQ(SettledLift(), 0);
}

TEST_F(KeyboardTest, AKeyboardThatCannotBeMeasuredGetsTheFallBackHeights)
{
    Open(0);
    EXPECT_EQ(LiftAfterEditing("low"), 150);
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
    dispatcher->Enqueue([&] {
        ran += 'a';
        dispatcher->Enqueue([&] { ran += 'c'; });
    });
    dispatcher->Enqueue([] { throw std::runtime_error("broken"); });
    dispatcher->Enqueue([&] { ran += 'b'; });
    Frames();
    EXPECT_EQ(ran, "a");
    EXPECT_EQ(log.TakeFaults().size(), 1);

    Await(Engine::RunOnWorker([&] { dispatcher->Enqueue([&] { ran += 'd'; }); }));
    EXPECT_TRUE(WaitUntil([&] { return ran == "abcd"; }));
}

} // namespace
