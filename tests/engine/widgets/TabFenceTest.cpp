/*
 * Checks that a TabFence keeps Tab among the controls of the item it is placed in, here a drawer
 * between two outside buttons. Each test focuses an item, sends keys through Key() and compares
 * the name of the item that then has the focus. The fence acts only while the focus is inside the
 * drawer.
 */
#include "engine/widgets/TabFence.h"

#include "support/WindowTest.h"

#include <QTest>

namespace {

class TabFenceTest : public Testing::WindowTest {
protected:
    void SetUp() override
    {
        Show(R"(
            import QtQuick
            import QtQuick.Templates as T
            import Tillora.Runtime
            import Tillora.Widgets
            Panel {
                Column {
                    T.Button { id: behind; objectName: "behind"; width: 100; height: 40; focusPolicy: Qt.TabFocus }
                    Rectangle {
                        id: drawer
                        width: 100; height: 200
                        TabFence {}
                        Column {
                            T.Button { id: first; objectName: "first"; width: 100; height: 40; focusPolicy: Qt.TabFocus }
                            T.Button { id: last; objectName: "last"; width: 100; height: 40; focusPolicy: Qt.TabFocus }
                        }
                    }
                    T.Button { id: after; objectName: "after"; width: 100; height: 40; focusPolicy: Qt.TabFocus }
                }
            })");
    }

    // Returns the objectName of the item focused after the key, or an empty string if there is
    // none. A QML id isn't a property of its item, so the buttons carry object names as well.
    QString Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window.get(), key, modifiers);
        Settle();
        return window->activeFocusItem() ? window->activeFocusItem()->objectName() : "";
    }
};

TEST_F(TabFenceTest, TabAndShiftTabGoRoundTheControlsInside)
{
    Get<QQuickItem>("first")->forceActiveFocus();
    EXPECT_EQ(Key(Qt::Key_Tab), "last");
    EXPECT_EQ(Key(Qt::Key_Tab), "first");
    EXPECT_EQ(Key(Qt::Key_Tab, Qt::ShiftModifier), "last");
    // Qt can deliver Shift+Tab as Key_Backtab, so both forms are tried.
    EXPECT_EQ(Key(Qt::Key_Backtab), "first");
}

TEST_F(TabFenceTest, FromTheLayerItselfTabBeginsAtItsFirstControl)
{
    Get<QQuickItem>("drawer")->forceActiveFocus();
    EXPECT_EQ(Key(Qt::Key_Tab), "first");
}

TEST_F(TabFenceTest, AHiddenLayerOrAFocusOutsideItKeepsTheWholeChain)
{
    Get<QQuickItem>("behind")->forceActiveFocus();
    EXPECT_EQ(Key(Qt::Key_Tab), "first");
    EXPECT_EQ(Key(Qt::Key_Tab), "last");
    // A hidden drawer drops out of the chain, so Tab goes from `behind` straight to `after`.
    Get<QQuickItem>("drawer")->setVisible(false);
    Get<QQuickItem>("behind")->forceActiveFocus();
    EXPECT_EQ(Key(Qt::Key_Tab), "after");
}

} // namespace
