#include "SignInTest.h"

#include <QUrlQuery>

using namespace Tillora;

SignInTest::SignInTest()
{
    server.On(TokenPath, Tokens("1"));
    server.On(LogoutPath, {.status = 204});
    Start();
}

void SignInTest::Start()
{
    struct ScriptedView : WebView {
        explicit ScriptedView(Page& shared)
            : page(shared)
        {
        }
        ~ScriptedView() override { page = {}; }
        void Load(const QString& url) override { page.url = url; }
        void Stop() override {}
        void Show() override { page.shown = true; }
        void Hide() override { page.shown = false; }
        Page& page;
    };

    if (scene)
        scene->Destroy();
    heard.clear();
    scene = LoadQml("import Tillora.Identity\nSignIn {}");
    const auto* manager = scene->GetComponent<KeycloakManager>();
    auth = manager->AuthManager;
    events = manager->AuthEvents;
    host = manager->WebViewManager;

    auth->baseUrl = server.Url("");
    auth->realm = "farm";
    auth->clientId = "app";
    auth->redirectUri = "example.app:/back";
    host->createWebView = [this](WebView::Listener& listener, const WebView::Options&) {
        page.listener = &listener;
        return std::make_unique<ScriptedView>(page);
    };

    events->OnLoginSuccess.Add(manager,
                               [this](const KeycloakCredentials& got) { heard << "login " + got.access_token; });
    events->OnLoginFailure.Add(manager, [this](const QString& error) { heard << "login failed: " + error; });
    events->OnLoginFailureByWeb.Add(manager, [this] { heard << "web failed"; });
    events->OnLogoutSuccess.Add(manager, [this] { heard << "logout"; });
    events->OnLogoutFailure.Add(manager, [this] { heard << "logout failed"; });
    events->OnRefreshTokenSuccess.Add(
        manager, [this](const KeycloakCredentials& got) { heard << "refresh " + got.access_token; });
    events->OnRefreshTokenFailure.Add(manager, [this] { heard << "refresh failed"; });
    Frames();
}

QString SignInTest::State() const
{
    return QUrlQuery(QUrl(page.url)).queryItemValue("state");
}

void SignInTest::Redirect(const QString& query)
{
    ASSERT_TRUE(page.listener);
    EXPECT_FALSE(page.listener->ShouldHandleLogic("example.app:/back?" + query));
}

void SignInTest::SignIn()
{
    events->OnLogInRequest.Raise();
    Redirect("code=the-code&state=" + State());
    Settle();
    ASSERT_TRUE(auth->IsLoggedIn());
    heard.clear();
}

void SignInTest::Settle()
{
    ASSERT_TRUE(WaitUntil([this] {
        return !auth->LoginIsInProgress() && !auth->RefreshingTokenInProgress() && !auth->LogoutIsInProgress();
    }));
}

QList<QByteArray> SignInTest::FormsSentTo(const QString& path) const
{
    QList<QByteArray> forms;
    for (const auto& request : server.Requests()) {
        if (request.path == path)
            forms << request.body;
    }
    return forms;
}

Testing::HttpServer::Answer SignInTest::Tokens(const QByteArray& suffix)
{
    return {R"({"access_token": "access-)" + suffix + R"(", "refresh_token": "refresh-)" + suffix
            + R"(", "expires_in": 300, "refresh_expires_in": 1800, "token_type": "Bearer", "other": 1})"};
}
