/*
 * Subscribes to a validator and mirrors its state as a text for the page; both of the validator's
 * events lead to the same refresh.
 */
#pragma once

#include "toolkit/input/InputFieldValidator.h"

namespace Tillora {

/// Shows how a page listens to the validator beside it.
class DemoValidatedInputField : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString validationNotification MEMBER validationNotification NOTIFY changed)

protected:
    void OnStart() override
    {
        // This must find a validator, as the next lines use it at once.
        inputFieldValidator = GetComponent<InputFieldValidator>();
        inputFieldValidator->OnValidationStateChanged.Add(this, &DemoValidatedInputField::ShowState);
        inputFieldValidator->OnInputFieldDirty.Add(this, &DemoValidatedInputField::ShowState);
    }

private:
    void ShowState()
    {
        const QString message =
            inputFieldValidator->GetValidatorStateString(inputFieldValidator->latestValidationState);
        Log::Info("{0}", message);
        // An untouched field shows no message even if it is invalid, though the log above still
        // gets one.
        Set(validationNotification,
            inputFieldValidator->IsValid() || !inputFieldValidator->IsDirty ? QString() : message);
    }

    Ref<InputFieldValidator> inputFieldValidator;
    QString validationNotification;
};

} // namespace Tillora
