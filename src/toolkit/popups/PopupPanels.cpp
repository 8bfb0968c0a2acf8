/*
 * The panels inside the overlay: two text inputs, which are emptied both when opened and when
 * disabled, and the no-internet notice with its retry.
 */
#include "toolkit/popups/PopupPanels.h"

#include "toolkit/input/ValidationFeedback.h"
#include "toolkit/popups/PopupOverlay.h"

namespace Tillora {

void PopupInputField::Initialize()
{
    selectedStatusText->SetText({});
    selectedStatusText->Activate();
    if (auto* feedback = selectedStatusText->GetComponent<ValidationFeedback>())
        feedback->Show();
}

void PopupInputField::OnDisable()
{
    if (selectedStatusText)
        selectedStatusText->SetText({});
}

void PopupInputFieldWithColor::InitializeWithColors(const QList<QColor>& colors)
{
    colorButtons = QVariantList(colors.begin(), colors.end());
    emit colorButtonsChanged();
    // Preselecting a swatch means that confirming without a tap still reports one of the offered
    // colours.
    if (!colors.isEmpty())
        OnColorSelected(colors.first());
}

void PopupNoInternetConnection::ClosePopup()
{
    // The check on `dialog` keeps a late call, such as one after a slow retry, from closing a
    // different dialog that has since replaced this one.
    if (auto* overlay = GetComponentInParent<PopupOverlay>(); overlay && overlay->dialog == PopupOverlay::NoInternet)
        overlay->Close();
}

void PopupNoInternetConnection::OnRetryButtonClicked()
{
    if (const auto retry = retryCallback) // a copy: the retry may set the next one
        Engine::Guarded("a retry", retry);
}

} // namespace Tillora
