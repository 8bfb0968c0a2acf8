/*
 * Makes an input editable on two quick clicks and read-only again once an edit has ended without
 * focus, and mirrors its state into properties for drag forwarding and the focus ring. The way
 * back runs at the end of the frame, and once more on enabling; isEditing guards both directions.
 */
#include "toolkit/input/InputFieldBehaviours.h"

namespace Tillora {
namespace {

constexpr double DoubleTapSeconds = 0.3;

} // namespace

void InputFieldSelectionLogic::OnWake()
{
    inputField = Engine::InputField::Of(this);
    inputField->SetInteractable(false);
    inputField->OnEndEdit.Add(this, &InputFieldSelectionLogic::OnEndEdit);
}

void InputFieldSelectionLogic::OnEnable()
{
    Listen(inputField->OnClick, &InputFieldSelectionLogic::OnPointerClick);
    LeaveUnlessFocused(); // an edit that ended by hiding the page had no frame left to do so
}

void InputFieldSelectionLogic::OnPointerClick()
{
    if (isEditing)
        return;
    // The first click has no predecessor, so it cannot open the input. Clicks at 10.0 and 10.2
    // seconds are 0.2 apart, under the limit, and do.
    const auto previous = std::exchange(lastClickTime, Clock::Time());
    if (previous && *lastClickTime - *previous < DoubleTapSeconds)
        EnableInputField();
}

void InputFieldSelectionLogic::EnableInputField()
{
    Log::Info("EnableInputField called");
    if (!inputField || inputField->IsFocused())
        return;
    isEditing = true;
    inputField->SetInteractable(true);
    inputField->Activate();
}

void InputFieldSelectionLogic::DisableInputField()
{
    StartRoutine(LeaveEditMode());
}

Routine InputFieldSelectionLogic::LeaveEditMode()
{
    co_await EndOfFrame();
    LeaveUnlessFocused();
}

void InputFieldSelectionLogic::LeaveUnlessFocused()
{
    // An input that has focus again by the end of the frame goes on being edited.
    if (!isEditing || inputField->IsFocused())
        return;
    inputField->SetInteractable(false);
    isEditing = false;
}

void InputFieldDragForwarder::OnWake()
{
    auto* inputField = Engine::InputField::Of(this);
    const auto follow = [this, inputField] { Set(forwarding, !inputField->IsInteractable()); };
    connect(inputField, &Engine::InputField::interactableChanged, this, follow);
    // The signal reports changes only, so the starting value is set here.
    follow();
}

void TMPInputFocusRing::OnWake()
{
    const Ref inputField = Engine::InputField::Of(this);
    inputField->OnSelect.Add(this, &TMPInputFocusRing::OnSelect);
    inputField->OnDeselect.Add(this, &TMPInputFocusRing::OnDeselect);
}

} // namespace Tillora
