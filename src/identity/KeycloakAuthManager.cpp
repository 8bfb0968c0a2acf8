// The session's tokens: storing, refreshing and ending them. The web sign-in is in KeycloakAuthManagerLogin.cpp.

#include "identity/KeycloakAuthManager.h"

#include "identity/EncryptedPreferences.h"
#include "identity/IdentityRequests.h"

namespace Tillora {

// The two components are independent: if one is missing, that is logged and the other is still
// connected.
void KeycloakAuthManager::OnEnable()
{
    if (keycloakWebEvents) {
        Listen(keycloakWebEvents->OnKeycloakWebRedirectedURL, &KeycloakAuthManager::HandleRedirect);
        Listen(keycloakWebEvents->OnKeycloakWebProcessCancelled, &KeycloakAuthManager::HandleLoginCancellation);
        Listen(keycloakWebEvents->OnKeycloakWebUrlTimedOut, &KeycloakAuthManager::HandleLoginCancellation);
        Listen(keycloakWebEvents->OnKeycloakWebUrlLoadingFailed, &KeycloakAuthManager::KeycloakLoginUrlFailedToLoad);
    } else {
        Log::Error("KeyCloackWebEvents component was not found in the KeycloakAuthManager. The manager wont be able to "
                   "communicate with the web view");
    }

    if (keycloakAuthEvents) {
        Listen(keycloakAuthEvents->OnLogInRequest, &KeycloakAuthManager::DoLogin);
        Listen(keycloakAuthEvents->OnLogOutRequest, &KeycloakAuthManager::StartLogout);
        Listen(keycloakAuthEvents->OnRefreshTokenRequest, &KeycloakAuthManager::StartRefreshToken);
    } else {
        Log::Error(
            "KeycloakAuthEvents component was not found in the KeycloakAuthManager. Auth events will not trigger.");
    }
}

void KeycloakAuthManager::OnStart()
{
    const QString refreshToken = EncryptedPreferences::GetString(REFRESH_TOKEN_SAVE_KEY);
    const QString refreshExpire = EncryptedPreferences::GetString(REFRESH_EXPIRE_SAVE_KEY);
    // Both values are needed to rebuild the session; with only one of them, the user starts signed
    // out.
    if (refreshToken.isEmpty() || refreshExpire.isEmpty())
        return;
    InitializeCredentials(KeycloakCredentials::FromSavedTokens(refreshToken, refreshExpire));
    // While this refresh runs, `DoLogin` does not open the login page.
    StartRefreshToken();
}

bool KeycloakAuthManager::IsLoggedIn() const
{
    return latestCredentials && !latestCredentials->access_token.isEmpty() && latestCredentials->expires_in > 0;
}

bool KeycloakAuthManager::HasValidRefreshToken() const
{
    return latestCredentials && !latestCredentials->refresh_token.isEmpty()
        && latestCredentials->refresh_expires_in > 0;
}

void KeycloakAuthManager::InitializeCredentials(const KeycloakCredentials& credentials)
{
    latestCredentials = credentials;
    // An earlier rejection concerned the token that is being replaced here.
    refreshTokenRejected = false;
}

void KeycloakAuthManager::InitializeCredentials(const QString& accessToken, const QString& refreshToken)
{
    InitializeCredentials({.access_token = accessToken, .refresh_token = refreshToken});
}

void KeycloakAuthManager::Accept(const KeycloakCredentials& credentials)
{
    InitializeCredentials(credentials);
    // A renewal spends the stored refresh token, so one that is not stored leaves nothing to resume at the next start.
    const bool saved = TrySaveLoginCredentials(credentials);
    // Becomes true when a stored session fails to be stored. At the next failure `stored` is
    // already false, so the flag keeps its value: still true if nobody has asked, false if
    // `TakeUnstoredSession` has taken it. A successful save clears it. `stored` must be updated
    // only afterwards.
    unstoredUntold = !saved && (unstoredUntold || stored);
    stored = saved;
}

bool KeycloakAuthManager::TrySaveLoginCredentials(const KeycloakCredentials& credentials) const
{
    if (!saveLoginCredentialsToDisk)
        return true;
    // An empty refresh token removes its entry, and `OnStart` then has nothing to resume.
    EncryptedPreferences::SetString(REFRESH_TOKEN_SAVE_KEY, credentials.refresh_token);
    EncryptedPreferences::SetString(REFRESH_EXPIRE_SAVE_KEY, QString::number(credentials.refresh_expires_in));
    return EncryptedPreferences::Save();
}

void KeycloakAuthManager::DeleteSavedLoginCredentials()
{
    // Done whatever `saveLoginCredentialsToDisk` says, so values stored under another setting go
    // too.
    EncryptedPreferences::DeleteKey(REFRESH_TOKEN_SAVE_KEY);
    EncryptedPreferences::DeleteKey(REFRESH_EXPIRE_SAVE_KEY);
    EncryptedPreferences::Save();
}

QString KeycloakAuthManager::Endpoint(const QString& name) const
{
    return baseUrl + "/realms/" + realm + "/protocol/openid-connect/" + name;
}

void KeycloakAuthManager::StartRefreshToken()
{
    if (!latestCredentials)
        Raise(&KeycloakAuthEvents::OnRefreshTokenFailure, "There is no session to refresh.");
    else if (!std::exchange(_refreshTokenInProgress, true))
        refreshRoutine = StartRoutine(RefreshAuthToken());
}

Routine KeycloakAuthManager::RefreshAuthToken()
{
    const auto answer = co_await IdentityRequests::PostForTokens(
        Endpoint("token"),
        {{"client_id", clientId}, {"grant_type", "refresh_token"}, {"refresh_token", latestCredentials->refresh_token}},
        requestTimeoutSeconds);
    // Cleared before any event, so that a handler can ask for another refresh, and before the
    // log-out, so that `EndSession` does not report this failure a second time.
    _refreshTokenInProgress = false;
    if (answer.Succeeded()) {
        Accept(answer.credentials.WithRefreshTokenOf(*latestCredentials));
        Raise(&KeycloakAuthEvents::OnRefreshTokenSuccess, *latestCredentials);
        co_return;
    }

    if (answer.outcome == IdentityAnswer::Outcome::Unreadable)
        Log::Error("Error parsing refresh response: {0}", answer.error);
    else
        Log::Error("Token refresh failed: {0}", answer.error);
    // Must be set before `StartLogout`, which reads it. A 400 or 401 ends the session even if the
    // log-out call fails. With status 0, when the server did not answer, the session survives a
    // failed log-out.
    refreshTokenRejected = answer.status == 400 || answer.status == 401;
    StartLogout();
    Raise(&KeycloakAuthEvents::OnRefreshTokenFailure, answer.error);
}

void KeycloakAuthManager::StartLogout()
{
    // Without a refresh token there is nothing to revoke, but after a rejection the session still
    // has to be ended here.
    if (!latestCredentials || (latestCredentials->refresh_token.isEmpty() && !refreshTokenRejected))
        return;
    if (!std::exchange(_logoutInProgress, true))
        StartRoutine(PerformLogout());
}

Routine KeycloakAuthManager::PerformLogout()
{
    const auto answer = co_await IdentityRequests::Post(
        Endpoint("logout"), {{"client_id", clientId}, {"refresh_token", latestCredentials->refresh_token}},
        requestTimeoutSeconds);
    if (!answer.Succeeded())
        Log::Warning("Logout call failed: {0}", answer.error);

    _logoutInProgress = false;
    // "invalid_grant" means that the server no longer accepts the token, so there is nothing left
    // to end there. After other failures, such as a lost connection, the session is kept and the
    // log-out can be tried again.
    if (answer.Succeeded() || refreshTokenRejected || answer.errorCode == "invalid_grant")
        EndSession();
    else
        Raise(&KeycloakAuthEvents::OnLogoutFailure, answer.error);
}

void KeycloakAuthManager::EndSession()
{
    // Cleared before the events below, so their handlers already find no session.
    latestCredentials.reset();
    DeleteSavedLoginCredentials();
    // A refresh that is still on its way must not bring the session back.
    if (std::exchange(_refreshTokenInProgress, false)) {
        // The stopped routine can neither reset its flag nor raise its event, so both are done
        // here and the refresh request still gets its answer.
        refreshRoutine.Stop();
        Raise(&KeycloakAuthEvents::OnRefreshTokenFailure, "The session has ended.");
    }
    Raise(&KeycloakAuthEvents::OnLogoutSuccess);
}

} // namespace Tillora
