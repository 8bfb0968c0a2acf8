/*
 * Runs an edit around a separate editor item that does the drawing and typing. Focus on the
 * editor, or Activate, leads to BeginEdit; typed text comes back through TakeTypedText, which
 * filters it and hands it to SetText. Keys, presses seen on the window, lost focus and hiding lead
 * to EndEdit. The focused flag changes before the calls that can re-enter, so an edit begins and
 * ends once.
 */
#include "engine/widgets/InputField.h"

#include "engine/runtime/Component.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPointer>
#include <QQuickWindow>
#include <QScopedValueRollback>

namespace Engine {

InputField::~InputField()
{
    // With no edit running, nothing that the teardown sets off can raise the events that end one.
    focused = false;
    if (editor)
        editor->disconnect(this);
    DestroyBeforeDeletion(); // while the components inside can still use this input
}

InputField* InputField::Of(const Component* component)
{
    return dynamic_cast<InputField*>(component->GetNode());
}

void InputField::SetEditor(QQuickItem* item)
{
    editor = item;
    // Written before the connections are made, so the first text is not taken for typing.
    item->setProperty("text", text);
    item->installEventFilter(this);
    connect(item, SIGNAL(textChanged()), this, SLOT(TakeTypedText())); // TextEdit has no public C++ type
    connect(item, &QQuickItem::activeFocusChanged, this, [this](bool has) { has ? BeginEdit() : EndEdit(false); });
    emit changed();
}

void InputField::SetText(const QString& value)
{
    if (value == text)
        return;
    SetTextWithoutNotify(value);
    OnValueChanged.Raise(QString(text));
}

void InputField::SetTextWithoutNotify(const QString& value)
{
    text = value;
    // After typing, the editor already holds this text, and writing it again would throw the
    // cursor to the end.
    if (editor && editor->property("text").toString() != text) {
        const QScopedValueRollback writing(writingEditor, true);
        editor->setProperty("text", text);
        editor->setProperty("cursorPosition", focused ? text.size() : 0);
    }
    emit textChanged();
}

void InputField::SetPlaceholder(const QString& value)
{
    if (std::exchange(placeholder, value) != value)
        emit placeholderChanged();
}

void InputField::SetInteractable(bool value)
{
    if (std::exchange(interactable, value) == value)
        return;
    // The flag is already off here, so a handler of the ending edit cannot start another with
    // Activate.
    if (!interactable)
        Deactivate();
    emit interactableChanged();
}

void InputField::TakeTypedText()
{
    const QString typed = editor->property("text").toString();
    if (writingEditor || !focused || typed == text)
        return;

    // What was typed or pasted lies between the head and the tail that both texts share.
    const auto head = std::mismatch(typed.begin(), typed.end(), text.cbegin(), text.cend()).first - typed.begin();
    // Leaving out the head keeps repeated letters from counting twice: typing an a into aa gives
    // head 2 and tail 0, so one letter is new.
    const auto tail =
        std::mismatch(typed.rbegin(), typed.rend() - head, text.crbegin(), text.crend() - head).first - typed.rbegin();
    QString accepted = typed.left(head);
    for (QChar added : typed.mid(head, typed.size() - head - tail)) {
        if (added == u'\n' && !multiline)
            added = u' ';
        if (characterFilter)
            added = characterFilter(accepted, static_cast<int>(accepted.size()), added);
        // With a limit of 5, turning abcd into abXYcd has head 2 and tail 2: X passes, as 2 + 2 is
        // below 5, and Y is refused, as 3 + 2 is not. Text over the limit, which SetText allows,
        // is not cut but takes no additions.
        if (!added.isNull() && (characterLimit <= 0 || accepted.size() + tail < characterLimit))
            accepted += added;
    }

    const auto cursor = accepted.size();
    accepted += typed.right(tail);
    if (accepted != typed) {
        const QScopedValueRollback writing(writingEditor, true);
        editor->setProperty("text", accepted);
        editor->setProperty("cursorPosition", cursor);
    }
    SetText(accepted);
}

void InputField::Activate()
{
    if (!interactable || focused || IsDestroyed())
        return;
    BeginEdit();
    // Handlers of OnSelect may have ended the edit by now. Focus gained below leads to BeginEdit
    // again, which finds focused set and returns.
    if (editor && focused) {
        editor->setProperty("cursorPosition", text.size());
        editor->forceActiveFocus();
        QGuiApplication::inputMethod()->show();
    }
}

void InputField::Deactivate()
{
    EndEdit(false);
}

void InputField::BeginEdit()
{
    if (!interactable || std::exchange(focused, true))
        return;
    if (window())
        window()->installEventFilter(this);
    emit changed();
    OnSelect.Raise(QString(text));
}

void InputField::EndEdit(bool submit)
{
    if (!focused)
        return;
    // Must come first: text still being composed arrives through TakeTypedText, which ignores it
    // once focused is off.
    QGuiApplication::inputMethod()->commit();
    focused = false;
    if (window())
        window()->removeEventFilter(this);
    // Losing the focus calls EndEdit again, which the cleared flag turns into nothing.
    if (editor)
        editor->setFocus(false);
    emit changed();
    if (IsDestroyed())
        return;

    // A copy, since a handler may set the text while later events must still report the one that
    // ended the edit.
    const QString finalText = text;
    if (submit) {
        OnSubmit.Raise(finalText);
        emit submitted();
    }
    OnEndEdit.Raise(finalText);
    OnDeselect.Raise(finalText);
    emit editEnded();
}

// True keeps the key from the editor. Enter without Ctrl in a multiline input gives false, so the
// editor breaks the line.
bool InputField::HandleKey(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (enter && (!multiline || event.modifiers().testFlag(Qt::ControlModifier))) {
        EndEditFromKey(true);
    } else if (event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back) {
        EndEditFromKey(false);
    } else if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        // Shift+Tab arrives as either, as it does in the rest of Qt Quick.
        const bool forward = event.key() == Qt::Key_Tab && !event.modifiers().testFlag(Qt::ShiftModifier);
        if (auto* next = editor->nextItemInFocusChain(forward))
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    } else {
        return false;
    }
    return true;
}

void InputField::EndEditFromKey(bool submit)
{
    // The handlers that EndEdit runs may delete this input.
    const QPointer self(this);
    EndEdit(submit);
    if (!self || IsDestroyed() || !isVisible() || !window())
        return;
    // The keyboard goes on from this input, also when it is disabled while what was sent is saved.
    keepsFocus = !isEnabled();
    TakeBackFocus();
}

// Leaves the focus alone when a handler has already given it to another item.
void InputField::TakeBackFocus()
{
    const auto* now = window() ? window()->activeFocusItem() : nullptr;
    if (isVisible() && isEnabled() && (!now || now == window()->contentItem()))
        forceActiveFocus(Qt::OtherFocusReason);
}

bool InputField::eventFilter(QObject* watched, QEvent* event)
{
    if (!focused)
        return false;
    if (watched == editor && event->type() == QEvent::KeyPress)
        return HandleKey(*static_cast<QKeyEvent*>(event));
    if (watched == window() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
        if (!contains(mapFromScene(static_cast<QPointerEvent*>(event)->points().first().scenePosition())))
            EndEdit(false);
    }
    return false;
}

void InputField::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemVisibleHasChanged && !data.boolValue)
        EndEdit(false);
    // The flag is tested last, so that disabling does not use it up.
    if (change == ItemEnabledHasChanged && data.boolValue && std::exchange(keepsFocus, false))
        TakeBackFocus();
    Panel::itemChange(change, data);
}

} // namespace Engine
