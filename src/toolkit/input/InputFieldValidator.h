/*
 * Declares a validator that reduces the text of its input to a single state, with a message for
 * each. The settings are plain members exposed to QML, and are read afresh at each check, except
 * for the timing, which is read on waking. Other components follow the result through the two
 * events or read it from latestValidationState.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/InputField.h"

namespace Tillora {

namespace InputFieldValidatorStates {
// Valid, or the one reason for refusal that was found first; several faults in a text are not
// reported together.
enum class ValidatorStatesEnum {
    Valid,
    TooSmall,
    TooBig,
    TooFewNonWhiteSpaceCharacters,
    InvalidMail,
    InvalidUsername,
    PasswordRequiresUppercase,
    PasswordRequiresLowercase,
    PasswordRequiresNumber,
    PasswordRequiresSpecial,
    PasswordsDontMatch,
    InvalidCustom,
};
} // namespace InputFieldValidatorStates
using InputFieldValidatorStates::ValidatorStatesEnum;

/// Checks the text of the input that it is declared in. Its state event is raised only when the state changes.
class InputFieldValidator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ValidationTimingEnum validationTiming MEMBER ValidationTiming)
    Q_PROPERTY(ValidationTypeEnum validationType MEMBER ValidationType)
    Q_PROPERTY(int minLength MEMBER MinLength)
    Q_PROPERTY(int maxLength MEMBER MaxLength)
    Q_PROPERTY(int minNonWhiteSpaceChars MEMBER MinNonWhiteSpaceChars)
    Q_PROPERTY(QString customRegexPattern MEMBER CustomRegexPattern)
    Q_PROPERTY(Tillora::InputFieldValidator* secondPasswordValidator MEMBER SecondPasswordValidator)
    Q_PROPERTY(bool passwordRequireAtLeastOneLowerCase MEMBER PasswordRequireAtLeastOneLowerCase)
    Q_PROPERTY(bool passwordRequireAtLeastOneUpperCase MEMBER PasswordRequireAtLeastOneUpperCase)
    Q_PROPERTY(bool passwordRequireAtLeastOneSpecial MEMBER PasswordRequireAtLeastOneSpecial)
    Q_PROPERTY(bool passwordRequireAtLeastOneNumber MEMBER PasswordRequireAtLeastOneNumber)
    Q_PROPERTY(bool valid READ IsValid NOTIFY changed)

public:
    // PerCharacter checks on each change of the value and filters typed characters; OnFocusLost
    // checks when the input is deselected.
    enum ValidationTimingEnum { PerCharacter, OnFocusLost };
    Q_ENUM(ValidationTimingEnum)
    enum ValidationTypeEnum { Basic, Username, Email, Password, Custom };
    Q_ENUM(ValidationTypeEnum)

    void ValidateInput(const QString& text);
    void ForceValidateCurrentText() { ValidateInput(GetCurrentInputText()); }
    // Sets the state without looking at the text. It lasts until the next check or forced state,
    // and setting the current state again does nothing.
    void ForceValidationState(ValidatorStatesEnum state);

    QString GetValidatorStateString(ValidatorStatesEnum state) const;
    ValidatorStatesEnum GetLatestValidationState() const { return latestValidationState; }
    bool IsValid() const { return latestValidationState == ValidatorStatesEnum::Valid; }
    // Empty when there is no input, which a caller cannot tell from an input without text.
    QString GetCurrentInputText() const;

    static int CalculateNumberOfNonWhiteSpaceChars(const QString& text);
    static ValidatorStatesEnum GetEmailValidationState(const QString& text);
    static ValidatorStatesEnum GetUsernameValidationState(const QString& text);
    // Not const, unlike the custom check: it may change the state of SecondPasswordValidator.
    ValidatorStatesEnum GetPasswordValidationState(const QString& text);
    ValidatorStatesEnum GetCustomValidationState(const QString& text) const;
    // The decision rests on addedChar and ValidationType alone; the text and the index are
    // ignored.
    QChar ValidateCharacter(const QString& text, int charIndex, QChar addedChar) const;
    void OnSelect();

    ValidationTimingEnum ValidationTiming = PerCharacter;
    ValidationTypeEnum ValidationType = Basic;
    // Counted in QChar units, so a character outside the basic plane counts as two.
    int MinLength = 2;
    int MaxLength = 50;
    int MinNonWhiteSpaceChars = 0;
    // Used for Custom only; when empty, that type accepts what has passed the length checks.
    QString CustomRegexPattern;
    // Used for Password only, and compared last, after the required kinds of character.
    Ref<InputFieldValidator> SecondPasswordValidator;
    bool PasswordRequireAtLeastOneLowerCase = false;
    bool PasswordRequireAtLeastOneUpperCase = false;
    bool PasswordRequireAtLeastOneSpecial = false;
    bool PasswordRequireAtLeastOneNumber = false;
    // Carries the new state and its message.
    Event<ValidatorStatesEnum, QString> OnValidationStateChanged;
    Event<> OnInputFieldDirty;
    ValidatorStatesEnum latestValidationState = ValidatorStatesEnum::Valid;
    bool IsDirty = false; ///< the user has selected the input

protected:
    void OnWake() override;

private:
    ValidatorStatesEnum StateOf(const QString& text);
};

} // namespace Tillora
