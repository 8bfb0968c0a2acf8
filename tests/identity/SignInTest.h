#pragma once

#include "identity/KeycloakManager.h"
#include "support/HttpServer.h"
#include "support/RuntimeTest.h"

/// The wired sign-in, with a scripted web view and a scripted identity server.
class SignInTest : public Testing::RuntimeTest {
protected:
    static inline const QString TokenPath = "/realms/farm/protocol/openid-connect/token";
    static inline const QString LogoutPath = "/realms/farm/protocol/openid-connect/logout";

    struct Page {
        Tillora::WebView::Listener* listener = nullptr; ///< Null while no view is open.
        QString url;
        bool shown = false;
    };

    SignInTest();

    /// Creates the components as a new run of the app would, and lets them start.
    void Start();
    QString State() const;
    void Redirect(const QString& query);
    /// Signs in through the web view, and forgets the events on the way.
    void SignIn();
    /// Waits until no request is under way.
    void Settle();
    QList<QByteArray> FormsSentTo(const QString& path) const;

    static Testing::HttpServer::Answer Tokens(const QByteArray& suffix);

    Testing::HttpServer server;
    Page page;
    /// The result events so far, each with its error text or access token.
    QStringList heard;
    Engine::Ref<Engine::Panel> scene;
    Engine::Ref<Tillora::KeycloakAuthManager> auth;
    Engine::Ref<Tillora::KeycloakAuthEvents> events;
    Engine::Ref<Tillora::KeycloakWebViewManager> host;
};
