/*
 * Turns the text of an input into one validation state and announces changes of it. Input events
 * lead to ForceValidateCurrentText, which reads the text, has StateOf pick the first rule that
 * fails, and hands the result to ForceValidationState, where the state is stored and the event
 * raised. A password validator can also push its result onto a second validator. Selecting the
 * input only marks it dirty, which listeners use to decide when to show a message.
 */
#include "toolkit/input/InputFieldValidator.h"

#include <QRegularExpression>

namespace Tillora {

using enum ValidatorStatesEnum;

void InputFieldValidator::OnWake()
{
    auto* inputField = Engine::InputField::Of(this);
    if (!inputField)
        return Log::Error("A text input is required beside the validator on {0}, and was not found.", Name());

    // Runs before any input event is connected, so the state fits the starting text. Since the
    // state begins as Valid, an empty text with a MinLength of 2 already raises TooSmall here.
    ForceValidateCurrentText();
    inputField->OnSelect.Add(this, &InputFieldValidator::OnSelect);
    // With this timing the text is checked on leaving the input, and no character filter is
    // installed.
    if (ValidationTiming == OnFocusLost) {
        inputField->OnDeselect.Add(this, &InputFieldValidator::ForceValidateCurrentText);
        return;
    }
    inputField->OnValueChanged.Add(this, &InputFieldValidator::ForceValidateCurrentText);
    inputField->characterFilter = [self = Ref(this)](const QString& text, int index, QChar added) {
        return self ? self->ValidateCharacter(text, index, added) : added;
    };
}

QString InputFieldValidator::GetCurrentInputText() const
{
    const auto* inputField = Engine::InputField::Of(this);
    return inputField ? inputField->Text() : QString();
}

void InputFieldValidator::OnSelect()
{
    // Raised on the first selection only, until something sets IsDirty back to false.
    if (!std::exchange(IsDirty, true))
        OnInputFieldDirty.Raise();
}

void InputFieldValidator::ValidateInput(const QString& text)
{
    ForceValidationState(StateOf(text));
}

void InputFieldValidator::ForceValidationState(ValidatorStatesEnum state)
{
    if (state == latestValidationState)
        return;
    // Stored before the event goes out, so that listeners calling IsValid see the new state.
    Set(latestValidationState, state);
    OnValidationStateChanged.Raise(state, GetValidatorStateString(state));
}

ValidatorStatesEnum InputFieldValidator::StateOf(const QString& text)
{
    // The order decides which complaint is given: length comes before the rules of the type. With
    // a MinLength of 2, "@" is TooSmall for an Email, not InvalidMail. Both limits are inclusive.
    if (text.size() < MinLength)
        return TooSmall;
    if (text.size() > MaxLength)
        return TooBig;
    if (CalculateNumberOfNonWhiteSpaceChars(text) < MinNonWhiteSpaceChars)
        return TooFewNonWhiteSpaceCharacters;
    switch (ValidationType) {
    case Username:
        return GetUsernameValidationState(text);
    case Email:
        return GetEmailValidationState(text);
    case Password:
        return GetPasswordValidationState(text);
    case Custom:
        return GetCustomValidationState(text);
    case Basic:
        break;
    }
    return Valid;
}

int InputFieldValidator::CalculateNumberOfNonWhiteSpaceChars(const QString& text)
{
    return static_cast<int>(std::ranges::count_if(text, [](QChar character) { return !character.isSpace(); }));
}

ValidatorStatesEnum InputFieldValidator::GetEmailValidationState(const QString& text)
{
    static const QRegularExpression email(R"(^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$)");
    return text.contains(email) ? Valid : InvalidMail;
}

ValidatorStatesEnum InputFieldValidator::GetUsernameValidationState(const QString& text)
{
    static const QRegularExpression username("^[a-zA-Z0-9_-]+$");
    return text.contains(username) ? Valid : InvalidUsername;
}

ValidatorStatesEnum InputFieldValidator::GetCustomValidationState(const QString& text) const
{
    // The pattern may match anywhere in the text unless it has anchors of its own: [0-9] accepts
    // "a1", ^[0-9]+$ does not.
    return CustomRegexPattern.isEmpty() || text.contains(QRegularExpression(CustomRegexPattern)) ? Valid
                                                                                                 : InvalidCustom;
}

ValidatorStatesEnum InputFieldValidator::GetPasswordValidationState(const QString& text)
{
    const auto lacks = [&](bool (*kind)(QChar)) { return std::ranges::none_of(text, kind); };
    // Only the first missing kind is reported. With upper case and number both required, "abc"
    // gives PasswordRequiresUppercase, and "Abc" then gives PasswordRequiresNumber.
    if (PasswordRequireAtLeastOneUpperCase && lacks([](QChar c) { return c.isUpper(); }))
        return PasswordRequiresUppercase;
    if (PasswordRequireAtLeastOneLowerCase && lacks([](QChar c) { return c.isLower(); }))
        return PasswordRequiresLowercase;
    if (PasswordRequireAtLeastOneNumber && lacks([](QChar c) { return c.isDigit(); }))
        return PasswordRequiresNumber;
    // Whatever is neither letter nor digit counts as special, a space included.
    if (PasswordRequireAtLeastOneSpecial && lacks([](QChar c) { return !c.isLetter() && !c.isDigit(); }))
        return PasswordRequiresSpecial;
    if (!SecondPasswordValidator)
        return Valid;

    const auto state = SecondPasswordValidator->GetCurrentInputText() == text ? Valid : PasswordsDontMatch;
    // Both validators report the match or mismatch together. This sets the state without checking
    // the other text, so two validators that name each other do not call back and forth.
    SecondPasswordValidator->ForceValidationState(state);
    return state;
}

QChar InputFieldValidator::ValidateCharacter(const QString&, int, QChar addedChar) const
{
    // Only Username and Email refuse characters; a refused one comes back as a null QChar.
    const bool refused = ValidationType == Username
        ? !addedChar.isLetterOrNumber() && addedChar != u'_' && addedChar != u'-'
        : ValidationType == Email && (addedChar.isSpace() || addedChar == u'"' || addedChar == u'\'');
    return refused ? QChar() : addedChar;
}

QString InputFieldValidator::GetValidatorStateString(ValidatorStatesEnum state) const
{
    switch (state) {
    case Valid:
        return "Input is valid";
    case TooSmall:
        return Format("Must be at least {0} characters", MinLength);
    case TooBig:
        return Format("Must not exceed {0} characters", MaxLength);
    case TooFewNonWhiteSpaceCharacters:
        return Format("Must contain at least {0} non-whitespace characters", MinNonWhiteSpaceChars);
    case InvalidMail:
        return "Email format is invalid";
    case InvalidUsername:
        return "Username format is invalid";
    case PasswordRequiresUppercase:
        return "Password requires an upper case character";
    case PasswordRequiresLowercase:
        return "Password requires a lower case character";
    case PasswordRequiresNumber:
        return "Password requires a number";
    case PasswordRequiresSpecial:
        return "Password requires a special character";
    case PasswordsDontMatch:
        return "Passwords dont match";
    case InvalidCustom:
        break;
    }
    // InvalidCustom ends up here, as a custom pattern has no wording of its own.
    return "Format is invalid";
}

} // namespace Tillora
