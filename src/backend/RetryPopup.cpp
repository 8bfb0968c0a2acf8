// The gateway's no-internet popup.

#include "backend/GraphQLManager.h"
#include "toolkit/Feedback.h"
#include "toolkit/popups/PopupGlobalManager.h"

namespace Tillora {

namespace {

/// The overlay lingers, so that a retry that fails at once can still be seen to have happened.
constexpr double OverlayLingerSeconds = 1;

Async<> Retry(Ref<PopupNoInternetConnection> popup, std::function<Async<GraphQLOutcome>()> attempt)
{
    Log::Info("Retrying request after network error...");
    ShowLoading();
    try {
        const GraphQLOutcome outcome = co_await attempt();
        if (!outcome.IsSuccess)
            Log::Error("{0}", outcome.IsNetworkError() ? "Network error persists." : outcome.ErrorMessage);
        else if (popup)
            popup->ClosePopup();
    } catch (...) {
        Log::Unhandled("a retry", std::current_exception());
    }
    co_await RealSeconds(OverlayLingerSeconds);
    HideLoading();
}

} // namespace

void GraphQLManager::OpenRetryPopup(std::function<Async<GraphQLOutcome>()> attempt)
{
    if (!PopupGlobalManager::Instance)
        return;
    Log::Info("Network error occurred, showing no internet connection popup.");
    const Ref popup = PopupGlobalManager::Instance->CreatePopupNoInternetConnection();
    popup->SetRetryCallback([popup, attempt] { return Retry(popup, attempt); });
}

} // namespace Tillora
