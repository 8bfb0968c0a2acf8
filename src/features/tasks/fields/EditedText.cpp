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
    ResetDirtyState();
}

void EditedText::ShowStored(const QString& stored, const std::optional<QString>& sent)
{
    const QString shown = Input()->Text();
    if (!Input()->IsFocused() && shown == committed && shown == sent.value_or(QString()))
        Show(stored);
}

void EditedText::MarkSaved(const QString& text)
{
    initialValue = text;
    HandleValueChanged(Input()->Text());
}

void EditedText::Commit()
{
    const QString text = Input()->Text();
    HandleValueChanged(text);
    if (IsDirty || text != committed)
        OnEdited.Raise(text);
}

} // namespace Tillora
