// The sign-in half of KeycloakAuthManager: from the login page to the first tokens.

#include "identity/IdentityRequests.h"
#include "identity/KeycloakAuthManager.h"
#include "identity/KeycloakCodeChallengeUtils.h"

namespace Tillora {

void KeycloakAuthManager::DoLogin()
{
    if (IsLoggedIn())
        Raise(&KeycloakAuthEvents::OnLoginSuccess, KeycloakCredentials(*latestCredentials));
    else if (!_refreshTokenInProgress)
        StartWebLogin();
}

void KeycloakAuthManager::StartWebLogin()
{
    // A second start would overwrite `_state` and `_codeVerifier`, and the redirect of the running
    // attempt would then fail its check.
    if (std::exchange(_loginInProgress, true)) {
        Log::Warning("Login process already in progress.");
        return;
    }
    error.clear();
    _state = KeycloakCodeChallengeUtils::GenerateRandomString(32);
    // The URL carries only the challenge made from the verifier. The verifier itself is kept for
    // the token request, where the server matches the two.
    _codeVerifier = KeycloakCodeChallengeUtils::GenerateRandomString(64);

    // The redirect URI is a parameter value here, so its reserved characters are encoded:
    // `invalid.app:/callback` becomes `invalid.app%3A%2Fcallback`.
    const QString url = Endpoint("auth") + "?client_id=" + clientId + "&redirect_uri="
        + QUrl::toPercentEncoding(redirectUri) + "&response_type=code&scope=openid%20profile%20email&state=" + *_state
        + "&code_challenge=" + KeycloakCodeChallengeUtils::GenerateCodeChallenge(_codeVerifier)
        + "&code_challenge_method=S256";
    Log::Info("Authorization URL: {0}", url);
    if (keycloakWebEvents)
        keycloakWebEvents->OnKeycloakWebUrlOpenRequest.Raise(url, redirectUri);
}

QHash<QString, QString> KeycloakAuthManager::ParseQueryString(QString query)
{
    while (query.startsWith('?'))
        query.remove(0, 1);
    const auto decode = [](const QString& text) { return QUrl::fromPercentEncoding(text.toUtf8()); };
    QHash<QString, QString> parameters;
    for (const QString& piece : query.split('&')) {
        // Skips the empty pieces that come from an empty query or from `a=1&&b=2`.
        if (!piece.trimmed().isEmpty())
            parameters.insert(decode(piece.section('=', 0, 0)), decode(piece.section('=', 1)));
    }
    return parameters;
}

void KeycloakAuthManager::HandleRedirect(const QString& url)
{
    // Cuts the fragment off, then takes what follows the first "?": `app:/cb?code=1#x` gives
    // `code=1`. A URL without a query gives no parameters and fails as one without a code.
    const auto parameters = ParseQueryString(url.section('#', 0, 0).section('?', 1));
    if (const auto failure = CheckRedirect(parameters))
        return FailAttempt(*failure);
    Log::Info("State verified.");
    StartRoutine(ExchangeCodeForToken(parameters["code"]));
}

/// Logs what is wrong with a redirect, and gives the failure's text.
std::optional<QString> KeycloakAuthManager::CheckRedirect(const QHash<QString, QString>& parameters) const
{
    // Checked first, because an error redirect normally has no code, and the server's reason would
    // be lost behind "code missing".
    if (parameters.contains("error")) {
        Log::Error("Keycloak login error: {0} - {1}", parameters["error"],
                   parameters.value("error_description", "No description."));
        return "Keycloak Error: " + parameters["error"];
    }
    if (!parameters.contains("code")) {
        Log::Error("Could not find 'code' in redirect URI.");
        return "Authorization code missing in redirect.";
    }
    if (!parameters.contains("state")) {
        Log::Error("Could not find 'state' in redirect URI.");
        return "State missing in redirect.";
    }
    // `_state` is unset when no attempt is running, so a redirect that arrives late or unasked is
    // refused here.
    if (!_state || *_state != parameters["state"]) {
        Log::Error("State mismatch! Expected: '{0}', Received: '{1}'", _state.value_or(""), parameters["state"]);
        return "CSRF protection validation failed (state mismatch).";
    }
    return std::nullopt;
}

void KeycloakAuthManager::HandleLoginCancellation()
{
    Log::Info("Login cancelled by user or webview error.");
    // Ended before the events, so that a handler can start the next attempt at once.
    EndAttempt();
    Raise(&KeycloakAuthEvents::OnLoginFailureByWeb);
    Raise(&KeycloakAuthEvents::OnLoginFailure, "Login failed when trying to login in the web");
}

Routine KeycloakAuthManager::ExchangeCodeForToken(QString code)
{
    Raise(&KeycloakAuthEvents::OnLoginCodeExchangeStarted);
    Log::Info("Exchanging code for token...");
    // The server compares the redirect URI with the one from the authorization request, so both
    // must come from the same `redirectUri`.
    const auto answer = co_await IdentityRequests::PostForTokens(Endpoint("token"),
                                                                 {{"grant_type", "authorization_code"},
                                                                  {"client_id", clientId},
                                                                  {"code", code},
                                                                  {"redirect_uri", redirectUri},
                                                                  {"code_verifier", _codeVerifier}},
                                                                 requestTimeoutSeconds);

    // Done for every outcome: a failed exchange also leaves no earlier session in memory.
    latestCredentials.reset();
    switch (answer.outcome) {
    case IdentityAnswer::Outcome::Succeeded:
        Log::Info("Token exchange successful!");
        Accept(answer.credentials);
        EndAttempt();
        // Raised from the local answer, which stays unchanged even if a handler replaces
        // `latestCredentials`.
        Raise(&KeycloakAuthEvents::OnLoginSuccess, answer.credentials);
        break;
    case IdentityAnswer::Outcome::Failed:
        Log::Error("Token exchange error: {0}", answer.error);
        Log::Error("Response Code: {0}", answer.status);
        Log::Error("Response Body: {0}", answer.body);
        // If the server did not answer, the text ends with "(Code: 0)".
        FailAttempt(Format("Token Exchange Failed: {0} (Code: {1})", answer.error, answer.status));
        break;
    case IdentityAnswer::Outcome::Unreadable:
        // `body` is filled for failed requests only, so there is none to log here.
        Log::Error("Failed to parse token response: {0}", answer.error);
        FailAttempt("Failed to parse token response.");
        break;
    }
}

void KeycloakAuthManager::EndAttempt()
{
    _state.reset();
    _codeVerifier.clear();
    _loginInProgress = false;
}

void KeycloakAuthManager::FailAttempt(const QString& failure)
{
    EndAttempt();
    // Set before the event, so handlers can read it; the next `StartWebLogin` clears it.
    error = failure;
    Raise(&KeycloakAuthEvents::OnLoginFailure, failure);
}

// Runs apart from the web attempt: it leaves `_state`, `_loginInProgress` and `error` alone, and a
// failure keeps the credentials held so far, unlike a failed code exchange.
Routine KeycloakAuthManager::PerformDirectLogin(QString username, QString password)
{
    const auto answer = co_await IdentityRequests::PostForTokens(Endpoint("token"),
                                                                 {{"client_id", clientId},
                                                                  {"grant_type", "password"},
                                                                  {"username", username},
                                                                  {"password", password},
                                                                  {"scope", "openid"}},
                                                                 requestTimeoutSeconds);
    if (answer.Succeeded()) {
        Accept(answer.credentials);
        Raise(&KeycloakAuthEvents::OnLoginSuccess, answer.credentials);
    } else {
        Raise(&KeycloakAuthEvents::OnLoginFailure, answer.error);
    }
}

} // namespace Tillora
