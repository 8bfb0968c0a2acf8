/*
 * Turns a journey's taps, drags, wheel turns and typing into Qt events for the app's window. A
 * label becomes a window point through PointOf, the event goes there, and Breathe lets the app run
 * some frames so that the next step meets the outcome. Keys go to whatever has the focus: Type and
 * Press rely on an earlier step for that, Retype waits for an input to have it, and Fill brings it
 * about with a click.
 */
#include "engine/widgets/InputField.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Screen.h"

#include <QAccessible>
#include <QTest>

namespace Testing {
namespace {

// The focus or a label may sit on an item inside the field, so this climbs the parents, beginning
// with the item itself. A null item, or one outside an input, gives null.
Engine::InputField* InputAround(QQuickItem* item)
{
    while (item && !qobject_cast<Engine::InputField*>(item))
        item = item->parentItem();
    return static_cast<Engine::InputField*>(item);
}

} // namespace

void Journey::TapAt(QPoint point)
{
    QTest::mouseClick(Window(), Qt::LeftButton, {}, point);
    Breathe();
}

void Journey::Tap(const QString& label)
{
    TapAt(PointOf(label));
}

void Journey::DoubleTap(const QString& label)
{
    const QPoint point = PointOf(label);
    QTest::mouseClick(Window(), Qt::LeftButton, {}, point);
    TapAt(point);
}

void Journey::Hold(const QString& label)
{
    const QPoint point = PointOf(label);
    QTest::mousePress(Window(), Qt::LeftButton, {}, point);
    const auto held = Engine::RealSeconds(0.9);
    WaitUntil("the hold", [&] { return held.IsDone(); });
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, point);
    Breathe();
}

void Journey::Drag(QPoint from, QPoint to)
{
    constexpr int Steps = 10;
    QTest::mousePress(Window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= Steps; ++step) {
        Breathe(1);
        // Multiplies before dividing, since QPoint rounds to whole pixels. From x 100 to 145, step
        // 3 adds 45 * 3 / 10 = 13.5, rounded to 14, and step 10 lands on 145; dividing first would
        // round 4.5 to 5 and end at 150.
        QTest::mouseMove(Window(), from + (to - from) * step / Steps);
    }
    Breathe(8); // comes to rest, so that nothing is flung
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, to);
    Breathe();
}

void Journey::Wheel(QPoint point, int notches)
{
    // Qt counts 120 units of angle to a wheel notch, so -3 notches are -360, which scrolls towards
    // the end of a list.
    QWheelEvent event(point, Window()->mapToGlobal(point), {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &event);
    Breathe();
}

void Journey::ScrollTo(const QString& label)
{
    for (int turn = 0; turn < 100 && Screen::Labelled(Window()->contentItem(), label).isEmpty(); ++turn)
        Wheel({Window()->width() / 2, Window()->height() / 2}, -3);
    See(label);
}

void Journey::Type(const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'\n') {
            QTest::keyClick(Window(), Qt::Key_Return);
            continue;
        }
        // A character beyond the first plane, such as an emoji, is one key of two code units, and names no key.
        const bool paired = text[at].isHighSurrogate() && at + 1 < text.size();
        const QString character = text.mid(at, paired ? 2 : 1);
        // Qt's key codes for Latin letters are their upper-case code points, so "a" goes out as
        // Key_A while its text stays "a".
        const auto key = paired ? Qt::Key_unknown : static_cast<Qt::Key>(character[0].toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, Window(), key, character, {});
        // The loop itself moves on by one code unit; without this extra one, the second half of a
        // pair would be typed again on its own.
        at += paired ? 1 : 0;
    }
    Breathe();
}

void Journey::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Window(), key, modifiers);
    Breathe();
}

QString Journey::Focused() const
{
    for (QQuickItem* item = Window()->activeFocusItem(); item; item = item->parentItem()) {
        // A card names itself for the screen reader as a whole.
        if (const QString name = item->property("accessibleName").toString(); !name.isEmpty())
            return name;
        if (auto* control = QAccessible::queryAccessibleInterface(item)) {
            if (const QString name = control->text(QAccessible::Name); !name.isEmpty())
                return name;
        }
    }
    return {};
}

QStringList Journey::Tabs(int count, Qt::KeyboardModifiers modifiers)
{
    QStringList names;
    for (int press = 0; press < count; ++press) {
        Press(Qt::Key_Tab, modifiers);
        names << Focused();
    }
    return names;
}

QStringList Journey::TabTo(const QString& name, Qt::KeyboardModifiers modifiers)
{
    constexpr int MostPresses = 80;
    QStringList passed;
    // The focus is checked before each press, so a control that already has it gives an empty
    // list. Otherwise a list that succeeds ends with `name` itself.
    while (passed.size() < MostPresses && Focused() != name)
        passed << Tabs(1, modifiers);
    if (Focused() != name)
        ADD_FAILURE() << "Tab never reached " << name.toStdString() << "; it passed "
                      << passed.join(" | ").toStdString();
    return passed;
}

void Journey::Retype(const QString& text)
{
    WaitUntil("an input to have the focus", [this] { return InputAround(Window()->activeFocusItem()) != nullptr; });
    const bool multiline = InputAround(Window()->activeFocusItem())->multiline;
    // Emptying the input first lets an empty `text` clear it.
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Backspace);
    Type(text);
    Press(Qt::Key_Return, multiline ? Qt::ControlModifier : Qt::NoModifier);
}

void Journey::Fill(const QString& label, const QString& text)
{
    // An input's text also names it, though its editor is disabled while it is read-only.
    WaitUntilLoaded();
    QQuickItem* item = See(label);
    const Engine::Ref input = InputAround(item);
    if (!input)
        GiveUp(Engine::Format("\"{}\" to be an input", label));
    ClearToastsFrom(input->Editor());
    const QPoint point = Screen::PointOf(input->Editor()).value();
    // An input that is not interactable gets this click and the one from TapAt at the same point,
    // which makes a double tap; others get just the one.
    if (!input->IsInteractable())
        QTest::mouseClick(Window(), Qt::LeftButton, {}, point);
    TapAt(point);
    Retype(text);
}

} // namespace Testing
