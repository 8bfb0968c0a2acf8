/*
 * Drives the shared dialog card from one state, `dialog`. Every open and close goes through
 * `Show`, which sets the texts and buttons, notifies QML and activates the matching panel. A
 * button or background tap goes to `Answer`, which closes the overlay and then raises the matching
 * event on `PopupGlobalManager`.
 */
#include "toolkit/popups/PopupOverlay.h"

#include "toolkit/input/InputFieldValidator.h"
#include "toolkit/popups/PopupGlobalManager.h"

namespace Tillora {

void PopupOverlay::OnEnable()
{
    const PopupInputField* inputs[] = {inputPopup, inputWithColorPopup};
    for (const auto* panel : inputs) {
        // `positiveButtonEnabled` has no signal of its own, so a change of validity must raise
        // `changed` for QML to read it again.
        if (auto* validator = panel->selectedStatusText->GetComponent<InputFieldValidator>())
            Listen(validator->OnValidationStateChanged, [this] { emit changed(); });
    }
}

const PopupInputField* PopupOverlay::ShownInput() const
{
    if (dialog == Input)
        return inputPopup;
    return dialog == InputWithColor ? inputWithColorPopup.Get() : nullptr;
}

bool PopupOverlay::PositiveButtonEnabled() const
{
    const auto* panel = ShownInput();
    const auto* validator = panel ? panel->selectedStatusText->GetComponent<InputFieldValidator>() : nullptr;
    // No input panel, or an input without a validator, counts as valid, so a plain confirmation
    // can always be accepted.
    return !validator || validator->IsValid();
}

void PopupOverlay::Show(Dialog kind, const Popup& texts)
{
    dialog = kind;
    titleText = texts.Title;
    messageText = texts.Message;
    positiveButtonText = texts.buttonYesText;
    negativeButtonText = texts.buttonNoText;
    // Each single-button type hides the other button: `Yes` gives true and false here, `No` false
    // and true, and `YesNo` true twice.
    positiveButtonShown = texts.ConfirmType != PopupConfirmType::No;
    negativeButtonShown = texts.ConfirmType != PopupConfirmType::Yes;
    emit changed();

    SetNodeActive(kind != None);
    inputPopup->SetNodeActive(kind == Input);
    inputWithColorPopup->SetNodeActive(kind == InputWithColor);
    noInternetPopup->SetNodeActive(kind == NoInternet);
}

void PopupOverlay::ShowInput(Dialog kind, const PopupInput& popup, PopupInputField& panel)
{
    // The panel is activated first, so that `Initialize` begins the edit on an input that is
    // already shown.
    Show(kind,
         {popup.Title, popup.Message, 0, PopupConfirmType::YesNo, popup.ConfirmButtonText, popup.DiscardButtonText});
    panel.selectedStatusText->SetPlaceholder(popup.Placeholder);
    panel.Initialize();
}

void PopupOverlay::Open(const Popup& popup)
{
    Show(Confirmation, popup);
}

void PopupOverlay::OpenInput(const PopupInput& popup)
{
    ShowInput(Input, popup, *inputPopup);
}

void PopupOverlay::OpenInputWithColor(const PopupInputWithColor& popup)
{
    ShowInput(InputWithColor, popup, *inputWithColorPopup);
    inputWithColorPopup->InitializeWithColors(popup.AvailableColors);
}

void PopupOverlay::OpenNoInternetConnection()
{
    Show(NoInternet, {});
}

void PopupOverlay::Close()
{
    Show(None,
         {"This is the Title of the Popup", "This is the Message of the Popup", 0, PopupConfirmType::YesNo, "Yes",
          "No"});
}

void PopupOverlay::Answer(bool positive)
{
    // A second tap finds `dialog` at `None` and is ignored. Invalid text blocks only the positive
    // answer, so the user can still discard.
    if (!AwaitsAnswer() || (positive && !PositiveButtonEnabled()))
        return;
    // The kind and the text are taken before `Close`, which resets `dialog` and disables the
    // panel, and that empties its input. A discard gives no text, which differs from a confirmed
    // empty one.
    const Dialog answered = dialog;
    const PopupInputField* panel = ShownInput();
    const auto text = positive && panel ? std::optional(panel->selectedStatusText->Text()) : std::nullopt;
    // Calling `HidePopupOverlay` here instead would drop the handlers that are about to be raised.
    Close();

    if (answered == Confirmation)
        PopupGlobalManager::Instance->CallPopupConfirmClosed(positive);
    else if (answered == Input)
        PopupGlobalManager::Instance->CallPopupInputClosed(text);
    else
        PopupGlobalManager::Instance->CallPopupInputWithColorClosed(text, inputWithColorPopup->GetSelectedColor());
}

} // namespace Tillora
