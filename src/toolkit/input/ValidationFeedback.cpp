/*
 * Shows the outcome of validation to the user and reruns it when the text changes.
 * ValidationFeedback turns the validator's events into a message and a ring colour, holding
 * complaints back until the input has been selected. InputFieldLogic sends each change of the
 * input to the validator and logs the refusals that come back.
 */
#include "toolkit/input/ValidationFeedback.h"

#include "toolkit/input/InputFieldBehaviours.h"

namespace Tillora {

void ValidationFeedback::OnEnable()
{
    const Ref validator = GetComponent<InputFieldValidator>();
    Listen(validator->OnInputFieldDirty, &ValidationFeedback::Show);
    // Before the first selection a new complaint stays unseen, but a change to Valid is shown at
    // once, which clears an older message.
    Listen(validator->OnValidationStateChanged, [this, validator] {
        if (validator->IsDirty || validator->IsValid())
            Show();
    });
}

void ValidationFeedback::Show()
{
    const Ref validator = GetComponent<InputFieldValidator>();
    const bool valid = validator->IsValid();
    Set(message, valid ? QString() : validator->GetValidatorStateString(validator->latestValidationState));
    // The ring is optional; without one only the message changes.
    if (auto* ring = GetComponent<TMPInputFocusRing>())
        ring->ChangeRingColor(valid ? ringColor : errorRingColor);
}

void ValidationFeedback::Reset()
{
    Set(message, {});
    // With the flag cleared, the next selection raises OnInputFieldDirty again, and that brings
    // the message back.
    if (auto* validator = GetComponent<InputFieldValidator>())
        validator->IsDirty = false;
}

void InputFieldLogic::OnWake()
{
    inputFieldValidator = GetComponent<InputFieldValidator>();
    if (!inputFieldValidator)
        Log::Error("InputFieldValidator component not found on {0}, but it is required by InputFieldLogic.", Name());
}

void InputFieldLogic::OnEnable()
{
    auto* inputField = Engine::InputField::Of(this);
    if (!inputField)
        return Log::Error("Input field is not assigned in the input field logic");
    // ForceUpdateInputFieldValidation uses the validator without a check, so it is connected only
    // when there is one.
    if (!inputFieldValidator)
        return;
    Listen(inputFieldValidator->OnValidationStateChanged, &InputFieldLogic::HandleValidation);
    Listen(inputField->OnValueChanged, &InputFieldLogic::ForceUpdateInputFieldValidation);
}

bool InputFieldLogic::IsInputFieldValid() const
{
    return inputFieldValidator && inputFieldValidator->IsValid();
}

void InputFieldLogic::HandleValidation(ValidatorStatesEnum state, const QString& message) const
{
    if (state != ValidatorStatesEnum::Valid)
        Log::Info("Validation State Message: {0}", message);
}

void InputFieldLogic::SetPlaceHolderShown(bool shown) const
{
    if (auto* inputField = Engine::InputField::Of(this))
        inputField->setProperty("placeholderShown", shown);
}

} // namespace Tillora
