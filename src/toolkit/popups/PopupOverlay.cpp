#include "toolkit/popups/PopupOverlay.h"

#include "toolkit/popups/PopupGlobalManager.h"

namespace Tillora {

void PopupOverlay::Show(Dialog kind, const Popup& texts)
{
    dialog = kind;
    titleText = texts.Title;
    messageText = texts.Message;
    positiveButtonText = texts.buttonYesText;
    negativeButtonText = texts.buttonNoText;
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
    if (!AwaitsAnswer())
        return;
    const Dialog answered = dialog;
    const PopupInputField* panel = answered == Input ? inputPopup.Get() : inputWithColorPopup.Get();
    const auto text = positive ? std::optional(panel->selectedStatusText->Text()) : std::nullopt;
    Close();

    if (answered == Confirmation)
        PopupGlobalManager::Instance->CallPopupConfirmClosed(positive);
    else if (answered == Input)
        PopupGlobalManager::Instance->CallPopupInputClosed(text);
    else
        PopupGlobalManager::Instance->CallPopupInputWithColorClosed(text, inputWithColorPopup->GetSelectedColor());
}

} // namespace Tillora
