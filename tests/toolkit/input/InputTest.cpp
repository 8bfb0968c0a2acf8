/*
 * Drives validation, read-only activation and long holds through an input or pointer handler built
 * fresh in each test, using simulated time instead of waiting. Components under test sit on the
 * same node as an InputField, so a text set on the field reaches the validator beside it, and the
 * form listens to its validators in turn. Expectations read the validator's latest state, the
 * form's flip count, the field's focus or the events heard, so the order of edits and taps
 * matters.
 */
#include "support/RuntimeTest.h"
#include "toolkit/input/HoldInteraction.h"
#include "toolkit/input/InputFieldBehaviours.h"
#include "toolkit/input/InputFieldValidationForm.h"

namespace Tillora {

class Input : public Testing::RuntimeTest {
protected:
    template<class T>
    T* OnNewInput()
    {
        return Node::Root()->CreateChild<Engine::InputField>()->AddComponent<T>();
    }

    static void SetText(const Engine::Component* beside, const QString& text)
    {
        Engine::InputField::Of(beside)->SetText(text);
    }
};

TEST_F(Input, TheFirstFailingRuleGivesTheMessage)
{
    using V = InputFieldValidator;
    // Texts are picked to get past the earlier rules: three spaces satisfy the minimum length of 2
    // and fail on content, while "Äbcd" has a non-ASCII capital that counts as upper case, leaving
    // the missing number to be reported.
    const struct {
        V::ValidationTypeEnum type;
        QString text;
        const char* message;
    } cases[] = {
        {V::Basic, "a", "Must be at least 2 characters"},
        {V::Basic, QString(50, u'a'), "Input is valid"},
        {V::Basic, QString(51, u'a'), "Must not exceed 50 characters"},
        {V::Basic, "   ", "Must contain at least 1 non-whitespace characters"},
        {V::Username, "a.b", "Username format is invalid"},
        {V::Email, "a@b.c", "Email format is invalid"},
        {V::Email, "a@b.co", "Input is valid"},
        {V::Password, "abcd1", "Password requires an upper case character"},
        {V::Password, "Äbcd", "Password requires a number"},
        {V::Custom, "row 12", "Input is valid"},
        {V::Custom, "row", "Format is invalid"},
    };
    auto* validator = OnNewInput<V>();
    validator->MinNonWhiteSpaceChars = 1;
    validator->PasswordRequireAtLeastOneUpperCase = validator->PasswordRequireAtLeastOneNumber = true;
    validator->CustomRegexPattern = R"(\d+)";
    // One validator serves all rows, so the type has to be set before the text; otherwise the text
    // would be judged by the previous row's type.
    for (const auto& [type, text, message] : cases) {
        validator->ValidationType = type;
        SetText(validator, text);
        EXPECT_EQ(validator->GetValidatorStateString(validator->latestValidationState), message) << text.toStdString();
    }
}

TEST_F(Input, AFormFlipsOnceWhenBothPasswordsAgree)
{
    auto* password = OnNewInput<InputFieldValidator>();
    auto* repeat = OnNewInput<InputFieldValidator>();
    password->ValidationType = InputFieldValidator::Password;
    password->SecondPasswordValidator = repeat;
    InputFieldValidationForm form;
    form.Add(password);
    form.Add(repeat);
    int flips = 0;
    form.OnValidationFormStateChanged.Add(&form, [&] { ++flips; });

    // The repeat is typed first, so the mismatch has to show up on it when the other field is
    // edited. Both early edits leave the form invalid; the third makes it valid, which is the
    // single flip.
    SetText(repeat, "secret");
    SetText(password, "secre");
    EXPECT_EQ(repeat->latestValidationState, ValidatorStatesEnum::PasswordsDontMatch);
    SetText(password, "secret");
    EXPECT_TRUE(form.IsValid());
    EXPECT_EQ(flips, 1);
    // Two validators were added, at 0 and 1, so index 2 is just past the end and is refused.
    EXPECT_FALSE(form.RemoveAt(2));
}

TEST_F(Input, OnlyTwoQuickTapsOpenAReadOnlyInput)
{
    auto* input = Engine::InputField::Of(OnNewInput<InputFieldSelectionLogic>());
    input->Click();
    // The second click comes too late to pair with the first but starts a new pair: the third
    // follows it by 0.29 and opens the input.
    Advance(0.31);
    input->Click();
    EXPECT_FALSE(input->IsFocused());
    Advance(0.29);
    input->Click();
    EXPECT_TRUE(input->IsFocused());

    input->Deactivate();
    Frames();
    EXPECT_FALSE(input->IsInteractable());
}

TEST_F(Input, AHoldCompletesOrIsCancelledNeverBoth)
{
    auto* hold = Spawn<HoldInteraction>();
    QString heard;
    hold->onHoldComplete.Add(hold, [&] { heard += "complete "; });
    hold->onHoldCancel.Add(hold, [&] { heard += "cancel "; });
    // The two holds lie on either side of the required time. The extra second after each release
    // would let a late second event show up in the text heard.
    for (const double seconds : {0.6, 0.7}) {
        hold->OnPointerDown();
        Advance(seconds);
        hold->OnPointerUp();
        Advance(1);
    }
    EXPECT_EQ(heard, "cancel complete ");
}

} // namespace Tillora
