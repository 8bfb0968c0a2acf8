/*
 * Keeps three texts apart: the one in the field, the last one committed and the one the backend
 * has confirmed. Commit raises an edit, and the handler that sends it marks it as sent. The answer
 * to the save then either moves the baseline or may bring the stored text back.
 */
#include "features/tasks/fields/EditedText.h"

namespace Tillora {

void EditedText::OnWake()
{
    InputFieldChangeTracker::OnWake();
    Input()->OnEndEdit.Add(this, &EditedText::Commit);
}

void EditedText::Show(const QString& text)
{
    Input()->SetText(text);
    committed = text;
    edited = false;
    stored.Set(text);
    ResetDirtyState();
}

void EditedText::MarkSaved(const QString& text)
{
    initialValue = text;
    stored.Set(text);
    HandleValueChanged(Input()->Text());
}

void EditedText::TakeSaved(const QString& text)
{
    if (!edited && Input()->Text() == committed && text != committed)
        Show(text);
    else
        MarkSaved(text);
}

void EditedText::Answer(SaveOutcome outcome, const QString& sent)
{
    if (outcome == SaveOutcome::Saved)
        return MarkSaved(sent);
    const QString shown = Input()->Text();
    if (Input()->IsFocused() || shown != committed)
        return;
    if (const auto text = stored.Answer(outcome, sent, shown))
        Show(*text);
}

void EditedText::Commit()
{
    if (IsChanged())
        OnEdited.Raise(Input()->Text());
}

bool EditedText::IsChanged()
{
    const QString text = Input()->Text();
    HandleValueChanged(text);
    // With "A" confirmed and "B" committed, a "B" that failed is still dirty and can be sent
    // again, while a return to "A" is not dirty but differs from "B", so it is sent too.
    return IsDirty || text != committed;
}

} // namespace Tillora
