/*
 * Runs one visit to the login page: a request event opens the view, and the visit ends in a
 * redirect, a loading error, a timeout or a cancellation. Those endings pass through CloseWebView,
 * which drops the view before the matching event is raised. A listener of these events therefore
 * finds the manager closed and may start a new visit at once. The timeout routine runs beside the
 * view and is stopped when the page has loaded or the view closes.
 */
#include "identity/web/KeycloakWebViewManager.h"

#include "identity/web/WebEngine.h"

#include <QQuickWindow>

namespace Tillora {

void KeycloakWebViewManager::OnEnable()
{
    if (!keycloakWebEvents) {
        Log::Error("KeyCloackWebEvents component was not found in the KeycloakWebViewManager. The web view wont be "
                   "able to communicate with the KeycloakAuthManager");
        return;
    }
    Listen(keycloakWebEvents->OnKeycloakWebUrlOpenRequest, &KeycloakWebViewManager::ShowUrlInWebView);
}

void KeycloakWebViewManager::OnDisable()
{
    // The routine goes first, so that it cannot fire for a view that is gone. No event is raised
    // here.
    StopTimeoutRoutine();
    _webView.reset();
}

void KeycloakWebViewManager::ShowUrlInWebView(const QString& url, const QString& redirectURI)
{
    // Set before loading, because the navigation checks compare each address with it.
    redirectUri = redirectURI;
    try {
        if (!_webView)
            _webView = CreateWebView();
    } catch (const std::runtime_error& failure) {
        // A view that cannot be created is reported like a page that failed to load, with code 0.
        return LoadingErrorReceived(0, failure.what());
    }

    // An open view is reused, so a timer left from the previous address must not close the new
    // page.
    StopTimeoutRoutine();
    if (useUrlLoadingTimeout)
        timeOutRoutine = StartRoutine(WaitForTimeout());
    _webView->Load(url);
    Log::Info("Loading keycloak URL");
    // Load may report to the listener at once and so close the view, hence the second look at
    // `_webView`.
    if (_webView && !hideWebViewUntilValidUrlLoaded)
        _webView->Show();
}

std::unique_ptr<WebView> KeycloakWebViewManager::CreateWebView()
{
    WebView::Options options{.area = webViewAnchor,
                             .toolbar = displayWebViewToolbar ? toolbar.Get() : nullptr,
                             .fadeSeconds = animateShowHide ? animateShowHideDurationSecs : 0};
    // Without an anchor, the view covers the content item of the window that this component's
    // panel is in.
    if (const auto* panel = dynamic_cast<Panel*>(GetNode()); !options.area && panel && panel->window())
        options.area = panel->window()->contentItem();
    return createWebView ? createWebView(*this, options) : WebEngine::CreateView(qmlEngine(this), *this, options);
}

Routine KeycloakWebViewManager::WaitForTimeout()
{
    co_await RealSeconds(urlLoadingTimeoutSecs);
    // Cleared first, because CloseWebView stops the routine in this handle, which is the one now
    // running and still has its event to raise.
    timeOutRoutine = {};
    CloseWebView(false);
    keycloakWebEvents->OnKeycloakWebUrlTimedOut.Raise();
}

void KeycloakWebViewManager::StopTimeoutRoutine()
{
    std::exchange(timeOutRoutine, {}).Stop();
}

bool KeycloakWebViewManager::ShouldHandleLogic(const QString& url)
{
    if (!url.startsWith(redirectUri)) {
        Log::Info("Handling logic");
        return true;
    }
    Log::Info("Not handling logic");
    HandOverRedirect(url);
    return false;
}

void KeycloakWebViewManager::HandleWebViewNavigationStarted(const QString& url)
{
    Log::Info("Navigating to {0}", url.section('?', 0, 0)); // the query may hold the code
    if (!url.startsWith(redirectUri))
        return;
    // The view must stop before the handover, which destroys it.
    if (_webView)
        _webView->Stop();
    HandOverRedirect(url);
}

void KeycloakWebViewManager::HandOverRedirect(const QString& url)
{
    CloseWebView(false);
    keycloakWebEvents->OnKeycloakWebRedirectedURL.Raise(url);
}

void KeycloakWebViewManager::PageFinishedLoading()
{
    StopTimeoutRoutine();
    if (_webView && hideWebViewUntilValidUrlLoaded)
        _webView->Show();
}

void KeycloakWebViewManager::LoadingErrorReceived(int errorCode, const QString& errorMessage)
{
    Log::Error("The login page failed to load: {1} ({0})", errorCode, errorMessage);
    CloseWebView(false);
    keycloakWebEvents->OnKeycloakWebUrlLoadingFailed.Raise(errorCode, errorMessage);
}

void KeycloakWebViewManager::CloseRequested()
{
    Log::Info("WebView closing by user action.");
    CloseWebView(true);
}

void KeycloakWebViewManager::CloseWebView(bool userCancelled)
{
    // Moving the view out first makes IsOpen() false and turns a nested call into a no-op. The
    // view is destroyed at the end of this block, after Hide, so that it can still fade out.
    if (const auto closing = std::move(_webView)) {
        Log::Info("Closing the web view.");
        StopTimeoutRoutine();
        closing->Hide();
    }
    // Raised even if no view was open.
    if (userCancelled && keycloakWebEvents)
        keycloakWebEvents->OnKeycloakWebProcessCancelled.Raise();
}

} // namespace Tillora
