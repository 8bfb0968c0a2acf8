#pragma once

#include "toolkit/input/InputFieldValidator.h"

#include <QColor>

namespace Tillora {

/// Gives the message of the validator beside it and colours the focus ring, once the user has selected the input.
class ValidationFeedback : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Empty while there is nothing to complain of.
    Q_PROPERTY(QString message MEMBER message NOTIFY changed)
    Q_PROPERTY(QColor ringColor MEMBER ringColor)
    Q_PROPERTY(QColor errorRingColor MEMBER errorRingColor)

public:
    /// Shows the validator's latest state, touched or not.
    void Show();
    /// Hides the message until the user next selects the input.
    void Reset();

    QString message;
    QColor ringColor;
    QColor errorRingColor;

protected:
    void OnEnable() override;
    void OnDisable() override { Reset(); }
};

/// Revalidates its input on every change, and lets a page show or hide the placeholder.
class InputFieldLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsInputFieldValid() const;
    void ShowPlaceHolder() const { SetPlaceHolderShown(true); }
    void HidePlaceHolder() const { SetPlaceHolderShown(false); }
    void ForceUpdateInputFieldValidation() const { inputFieldValidator->ForceValidateCurrentText(); }

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void HandleValidation(ValidatorStatesEnum state, const QString& message) const;
    void SetPlaceHolderShown(bool shown) const;

    Ref<InputFieldValidator> inputFieldValidator;
};

} // namespace Tillora
