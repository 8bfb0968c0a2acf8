#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/InputField.h"
#include "toolkit/input/InputFieldValidator.h"
#include "toolkit/tracking/InputFieldChangeTracker.h"
#include "toolkit/tracking/StoredValue.h"

namespace Tillora {

/// Tracks an input that is saved whenever an edit ends. Its baseline is what the backend has confirmed, so a text
/// whose request failed, or is still under way, never keeps the next edit from being sent.
class EditedText : public Tillora::InputFieldChangeTracker {
    Q_OBJECT
    QML_ELEMENT

public:
    Engine::InputField* Input() const { return Engine::InputField::Of(this); }
    InputFieldValidator* Validator() const { return GetComponent<InputFieldValidator>(); }

    /// Shows a text that the backend has.
    void Show(const QString& text);
    /// The backend has confirmed this text. An edit in progress is left alone.
    void MarkSaved(const QString& text);
    /// The backend holds this text now, whoever saved it: it shows where the field still shows what was loaded, and
    /// becomes the baseline of an edit of the user's.
    void TakeSaved(const QString& text);
    /// Takes the answer to a save of `sent`: after a failure the stored text shows again, unless the text is being
    /// edited or has been edited since.
    void Answer(SaveOutcome outcome, const QString& sent);
    /// Goes back to the last text that was committed.
    void Revert() const { Input()->SetText(committed); }
    /// Call it from the handler of `OnEdited` that sends the text.
    void MarkSent()
    {
        committed = Input()->Text();
        edited = true;
    }
    /// What the end of an edit does.
    Q_INVOKABLE void Commit();
    /// The text differs from what the backend has or is about to have.
    bool IsChanged();

    /// The text, which may be invalid, differs from what the backend has or is about to have.
    Event<QString> OnEdited;

protected:
    void OnWake() override;

private:
    QString committed;
    /// The last text committed is the user's, not one that was shown.
    bool edited = false;
    StoredValue<QString> stored = StoredValue<QString>::Typed();
};

} // namespace Tillora
