#pragma once

#include "identity/web/KeycloakWebEvents.h"
#include "identity/web/WebView.h"

#include <QQmlComponent>

namespace Tillora {

/// Shows the identity server's login page, and catches its redirect back to the app.
class KeycloakWebViewManager : public Engine::Component, private WebView::Listener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::KeycloakWebEvents* keycloakWebEvents MEMBER keycloakWebEvents)
    Q_PROPERTY(QQmlComponent* toolbar MEMBER toolbar)

public:
    void ShowUrlInWebView(const QString& url, const QString& redirectURI);
    /// For a web view that cannot filter requests, and only reports where it is going.
    void HandleWebViewNavigationStarted(const QString& url);
    void CloseWebView(bool userCancelled);
    bool IsOpen() const { return _webView != nullptr; }

    Ref<KeycloakWebEvents> keycloakWebEvents;
    /// What the view covers; the whole window when not set.
    Ref<QQuickItem> webViewAnchor;
    bool animateShowHide = false;
    float animateShowHideDurationSecs = 0.25f;
    bool displayWebViewToolbar = false;
    Ref<QQmlComponent> toolbar;
    bool hideWebViewUntilValidUrlLoaded = false;
    /// Bounds the time until the first page has loaded, not the time that the user takes.
    bool useUrlLoadingTimeout = false;
    float urlLoadingTimeoutSecs = 5;

    /// Makes the platform's web view; Qt WebEngine's when not set.
    std::function<std::unique_ptr<WebView>(WebView::Listener&, const WebView::Options&)> createWebView;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ShouldHandleLogic(const QString& url) override;
    void PageFinishedLoading() override;
    void LoadingErrorReceived(int errorCode, const QString& errorMessage) override;
    void CloseRequested() override;

    std::unique_ptr<WebView> CreateWebView();
    void HandOverRedirect(const QString& url);
    Routine WaitForTimeout();
    void StopTimeoutRoutine();

    std::unique_ptr<WebView> _webView;
    QString redirectUri;
    RoutineHandle timeOutRoutine;
};

} // namespace Tillora
