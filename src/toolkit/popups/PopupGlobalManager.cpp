/*
 * Forwards each request for a dialog to the one `popupOverlay`, after dropping the handlers of a
 * dialog that still awaits its answer. Callers must therefore add their handler after the create
 * call, since one added before may be cleared by it.
 */
#include "toolkit/popups/PopupGlobalManager.h"

namespace Tillora {

void PopupGlobalManager::CreatePopupConfirm(const QString& title, const QString& message,
                                            PopupConfirmType confirmationType, const QString& buttonYesText,
                                            const QString& buttonNoText)
{
    DropUnanswered();
    popupOverlay->Open({title, message, 0, confirmationType, buttonYesText, buttonNoText});
}

void PopupGlobalManager::CreatePopupInput(const QString& title, const QString& message, const QString& placeholder,
                                          const QString& confirmButtonText, const QString& discardButtonText)
{
    DropUnanswered();
    popupOverlay->OpenInput({title, message, placeholder, confirmButtonText, discardButtonText});
}

void PopupGlobalManager::CreatePopupInputWithColor(const QString& title, const QString& message,
                                                   const QString& placeholder, const QList<QColor>& availableColors,
                                                   const QString& confirmButtonText, const QString& discardButtonText)
{
    DropUnanswered();
    popupOverlay->OpenInputWithColor(
        {{title, message, placeholder, confirmButtonText, discardButtonText}, availableColors});
}

PopupNoInternetConnection* PopupGlobalManager::CreatePopupNoInternetConnection()
{
    Log::Info("CreatePopupNoInternetConnection");
    // This must come before the open, which changes the state that `AwaitsAnswer` reads. In the
    // other order the overlay would already show the no-internet panel, which awaits no answer,
    // and the replaced dialog's handlers would stay.
    DropUnanswered();
    popupOverlay->OpenNoInternetConnection();
    return popupOverlay->noInternetPopup;
}

void PopupGlobalManager::HidePopupOverlay()
{
    DropUnanswered();
    popupOverlay->Close();
}

// Does nothing once a dialog has been answered, because the overlay closes before it raises the
// event. A handler can thus open the next dialog without clearing the event that is calling it.
void PopupGlobalManager::DropUnanswered()
{
    if (popupOverlay->AwaitsAnswer())
        DropHandlers();
}

void PopupGlobalManager::DropHandlers()
{
    PopupConfirmClosed.Clear();
    PopupInputClosed.Clear();
    PopupInputWithColorClosed.Clear();
}

} // namespace Tillora
