/*
 * Drives a login from the request to the reported outcome, with a scripted web page and a local
 * server in place of the real ones. A test raises the login request, answers through `Redirect` or
 * the page's listener, lets the exchange settle and then reads `heard`, the list of reported
 * events. The state and the challenge differ between attempts, so they are read from the page's
 * address after the request. Several tests also check what must not happen, such as a second
 * report, a request to the server or a secret in the log.
 */
#include "SignInTest.h"
#include "engine/device/Preferences.h"
#include "identity/KeycloakCodeChallengeUtils.h"

#include <QFile>
#include <QUrlQuery>

using namespace Tillora;
using testing::ElementsAre;
using testing::IsEmpty;

using LoginTest = SignInTest;

TEST_F(LoginTest, ExchangesTheCodeWithTheVerifierOfTheChallenge)
{
    events->OnLogInRequest.Raise();
    const QString state = State();
    // The address below is built from the state and challenge found in it, so that check covers
    // only the fixed parts and their order. The challenge itself is checked against the verifier
    // further down.
    const QString challenge = QUrlQuery(QUrl(page.url)).queryItemValue("code_challenge");
    EXPECT_EQ(page.url,
              server.Url("/realms/farm/protocol/openid-connect/auth")
                  + "?client_id=app&redirect_uri=example.app%3A%2Fback&response_type=code&scope=openid%20profile%"
                    "20email&state="
                  + state + "&code_challenge=" + challenge + "&code_challenge_method=S256");
    EXPECT_TRUE(page.listener->ShouldHandleLogic(server.Url("/style.css")));

    // An unknown parameter, a changed order and a fragment must not disturb the reading of the
    // code.
    Redirect("iss=x&state=" + state + "&code=the-code#fragment");
    EXPECT_FALSE(page.listener);
    Settle();

    EXPECT_THAT(heard, ElementsAre("login access-1"));
    const QByteArray form = FormsSentTo(TokenPath).value(0);
    const QString verifier = QUrlQuery(form).queryItemValue("code_verifier", QUrl::FullyDecoded);
    EXPECT_TRUE(form.startsWith(
        "grant_type=authorization_code&client_id=app&code=the-code&redirect_uri=example.app%3A%2Fback&"));
    EXPECT_EQ(verifier.size(), 64);
    // The link between both requests: the verifier sent with the code must hash to the challenge
    // that was sent before.
    EXPECT_EQ(KeycloakCodeChallengeUtils::GenerateCodeChallenge(verifier), challenge);

    QFile stored(Engine::Preferences::FilePath());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // Joins the raw preferences file and the log, so one search shows that no secret was written
    // in clear text to either.
    const QString written = stored.readAll() + log.Lines().join('\n');
    for (const QString& secret : QStringList{"the-code", verifier, "access-1", "refresh-1"})
        EXPECT_FALSE(written.contains(secret)) << secret.toStdString();
}

TEST_F(LoginTest, ASignedInSessionIsReportedAtOnce)
{
    SignIn();
    events->OnLogInRequest.Raise();
    EXPECT_THAT(heard, ElementsAre("login access-1"));
    // No page was opened: the session answers the request by itself.
    EXPECT_FALSE(page.listener);
}

TEST_F(LoginTest, ABadRedirectEndsTheAttemptWithoutAnExchange)
{
    const std::pair<QString, QString> cases[] = {
        {"error=access_denied&code=c&state=STATE", "Keycloak Error: access_denied"},
        {"state=STATE", "Authorization code missing in redirect."},
        {"code=c", "State missing in redirect."},
        {"code=c&state=STATEx", "CSRF protection validation failed (state mismatch)."},
    };
    for (auto [query, failure] : cases) {
        events->OnLogInRequest.Raise();
        // The state exists only after the request was raised. The query is a copy, so the table
        // keeps its placeholder.
        Redirect(query.replace("STATE", State()));
        // Empties the list for the next case, so each failure is seen exactly once.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("login failed: " + failure));
        EXPECT_FALSE(auth->LoginIsInProgress());
    }

    // With no attempt running the expected state is empty too, and an empty one in the redirect
    // must still not count as equal.
    auth->keycloakWebEvents->OnKeycloakWebRedirectedURL.Raise("example.app:/back?code=c&state=");
    EXPECT_EQ(heard.size(), 1) << "outside an attempt, no state matches";
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(LoginTest, ABadExchangeAnswerLeavesNoSessionAndNoSecretInTheLog)
{
    const std::pair<Testing::HttpServer::Answer, QString> cases[] = {
        {{R"({"error": "invalid_grant", "error_description": "the-code is used"})", 400}, "(Code: 400)"},
        {{"<html>access-1"}, "Failed to parse token response."},
        {{R"({"expires_in": "access-1"})"}, "Failed to parse token response."},
        {{R"({"refresh_token": "refresh-1", "expires_in": 300})"}, "Failed to parse token response."},
    };
    for (const auto& [answer, failure] : cases) {
        server.On(TokenPath, answer);
        events->OnLogInRequest.Raise();
        Redirect("code=the-code&state=" + State());
        Settle();
        EXPECT_TRUE(heard.takeLast().endsWith(failure));
        EXPECT_FALSE(auth->GetLatestCredentials());
    }
    EXPECT_FALSE(Engine::Preferences::HasKey("refreshToken"));
    EXPECT_FALSE(log.Contains("the-code") || log.Contains("access-1"));
}

TEST_F(LoginTest, EachWayOutOfTheWebViewFailsTheAttemptOnce)
{
    host->useUrlLoadingTimeout = true;
    const std::function<void()> endings[] = {
        [this] { page.listener->CloseRequested(); },
        [this] { page.listener->LoadingErrorReceived(-102, "refused"); },
        [] { Advance(5.1); },
    };
    for (const auto& end : endings) {
        events->OnLogInRequest.Raise();
        end();
        EXPECT_FALSE(page.listener);
        // Gives a loading timer that was not stopped the time to fire, which would show as a
        // second failure.
        Advance(6);
        EXPECT_THAT(std::exchange(heard, {}),
                    ElementsAre("web failed", "login failed: Login failed when trying to login in the web"));
    }
}

TEST_F(LoginTest, ALoadedPageShowsAndWaitsForASlowUser)
{
    host->useUrlLoadingTimeout = true;
    host->hideWebViewUntilValidUrlLoaded = true;
    events->OnLogInRequest.Raise();
    const QString url = page.url;
    EXPECT_FALSE(page.shown);

    // Loading has finished, which shows the page and ends the time limit, so ten seconds without
    // input do no harm.
    page.listener->PageFinishedLoading();
    events->OnLogInRequest.Raise();
    Advance(10);
    EXPECT_TRUE(page.shown);
    EXPECT_EQ(page.url, url) << "a second request must not replace the attempt";

    // Disabling the host closes the page but reports no failure.
    host->SetEnabled(false);
    EXPECT_FALSE(page.listener);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(LoginTest, ThePasswordGrantSignsIn)
{
    auth->StartRoutine(auth->PerformDirectLogin("ann", "a&b+c"));
    // The login is a routine that runs over several frames, so the test waits for its report.
    ASSERT_TRUE(WaitUntil([this] { return !heard.isEmpty(); }));
    EXPECT_THAT(heard, ElementsAre("login access-1"));
    EXPECT_THAT(FormsSentTo(TokenPath),
                ElementsAre("client_id=app&grant_type=password&username=ann&password=a%26b%2Bc&scope=openid"));
}
