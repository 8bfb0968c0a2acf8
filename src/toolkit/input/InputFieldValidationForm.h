#pragma once

#include "toolkit/input/InputFieldValidator.h"

namespace Tillora {

/// Valid exactly when all of its validators are. Its event is raised only when that flips.
class InputFieldValidationForm : public Engine::Object {
public:
    enum class ValidationFormStateEnum { Valid, Invalid };

    void Add(InputFieldValidator* validator);
    bool Remove(InputFieldValidator* validator);
    bool RemoveAt(int index);
    void Clear();
    void ForceUpdateAllValidators();

    ValidationFormStateEnum GetCurrentValidationState() const { return currentValidationState; }
    bool IsValid() const { return currentValidationState == ValidationFormStateEnum::Valid; }

    Event<ValidationFormStateEnum> OnValidationFormStateChanged;
    ValidationFormStateEnum currentValidationState = ValidationFormStateEnum::Valid;

private:
    void ValidatorStateChanged();

    std::vector<Ref<InputFieldValidator>> validators;
};

} // namespace Tillora
