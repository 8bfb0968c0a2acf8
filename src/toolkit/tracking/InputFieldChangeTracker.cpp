/*
 * Connects a tracker to the text input around it: one of two input events drives the comparison,
 * and the input's text serves as the baseline.
 */
#include "toolkit/tracking/InputFieldChangeTracker.h"

#include "engine/widgets/InputField.h"

namespace Tillora {

void InputFieldChangeTracker::OnWake()
{
    auto* inputField = Engine::InputField::Of(this);
    if (!inputField)
        return Log::Error("The change tracker on {0} is declared outside any text input.", Name());
    if (checkOnValueChanged)
        inputField->OnValueChanged.Add(this, &InputFieldChangeTracker::HandleValueChanged);
    else
        inputField->OnEndEdit.Add(this, &InputFieldChangeTracker::HandleEndEdit);
    // This override replaces the base OnWake, so it has to take the first baseline itself.
    ResetDirtyState();
}

void InputFieldChangeTracker::TakeBaseline()
{
    if (const auto* inputField = Engine::InputField::Of(this))
        initialValue = inputField->Text();
}

} // namespace Tillora
