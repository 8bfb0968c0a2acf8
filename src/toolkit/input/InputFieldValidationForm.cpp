/*
 * Folds the states of several validators into one state for the form. Adding, removing and
 * clearing, like a state event from a listed validator, all end in ValidatorStateChanged, which
 * recomputes the result from the whole list.
 */
#include "toolkit/input/InputFieldValidationForm.h"

namespace Tillora {

void InputFieldValidationForm::Add(InputFieldValidator* validator)
{
    validators.emplace_back(validator);
    validator->OnValidationStateChanged.Add(this, &InputFieldValidationForm::ValidatorStateChanged);
    ValidatorStateChanged();
}

bool InputFieldValidationForm::Remove(InputFieldValidator* validator)
{
    // A validator that is not listed gives the index one past the end, which RemoveAt refuses.
    return RemoveAt(static_cast<int>(std::find(validators.begin(), validators.end(), validator) - validators.begin()));
}

bool InputFieldValidationForm::RemoveAt(int index)
{
    if (index < 0 || index >= std::ssize(validators))
        return false;
    if (const auto& validator = validators[index])
        validator->OnValidationStateChanged.Remove(this, &InputFieldValidationForm::ValidatorStateChanged);
    validators.erase(validators.begin() + index);
    ValidatorStateChanged();
    return true;
}

void InputFieldValidationForm::Clear()
{
    for (const auto& validator : std::exchange(validators, {})) {
        if (validator)
            validator->OnValidationStateChanged.RemoveAll(this);
    }
    ValidatorStateChanged();
}

void InputFieldValidationForm::ForceUpdateAllValidators()
{
    // Walks a copy, because validating raises events whose listeners may change the list.
    for (const auto snapshot = validators; const auto& validator : snapshot) {
        if (validator)
            validator->ForceValidateCurrentText();
    }
}

void InputFieldValidationForm::ValidatorStateChanged()
{
    // An empty reference does not hold the form back, and an empty list counts as valid.
    const bool valid = std::ranges::all_of(validators, [](const auto& each) { return !each || each->IsValid(); });
    const auto state = valid ? ValidationFormStateEnum::Valid : ValidationFormStateEnum::Invalid;
    if (std::exchange(currentValidationState, state) != state)
        OnValidationFormStateChanged.Raise(state);
}

} // namespace Tillora
