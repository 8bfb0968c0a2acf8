#pragma once

#include "identity/KeycloakAuthEvents.h"
#include "identity/web/KeycloakWebEvents.h"

#include <QHash>

namespace Tillora {

/// The OpenID Connect client: signs in with the authorization-code flow and PKCE, refreshes, logs out, and resumes
/// the stored session when it starts. At most one sign-in, one refresh and one log-out run at a time.
class KeycloakAuthManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::KeycloakWebEvents* keycloakWebEvents MEMBER keycloakWebEvents)
    Q_PROPERTY(Tillora::KeycloakAuthEvents* keycloakAuthEvents MEMBER keycloakAuthEvents)

public:
    static constexpr auto REFRESH_TOKEN_SAVE_KEY = "refreshToken";
    static constexpr auto REFRESH_EXPIRE_SAVE_KEY = "refreshExpire";

    void DoLogin();
    void StartWebLogin();
    void StartRefreshToken();
    void StartLogout();
    /// The password grant.
    Routine PerformDirectLogin(QString username, QString password);

    /// Neither counts the time since the tokens were issued: the backend says when one has expired.
    bool IsLoggedIn() const;
    bool HasValidRefreshToken() const;
    bool LoginIsInProgress() const { return _loginInProgress; }
    bool LogoutIsInProgress() const { return _logoutInProgress; }
    bool RefreshingTokenInProgress() const { return _refreshTokenInProgress; }

    const std::optional<KeycloakCredentials>& GetLatestCredentials() const { return latestCredentials; }
    void InitializeCredentials(const KeycloakCredentials& credentials);
    void InitializeCredentials(const QString& accessToken, const QString& refreshToken);
    /// False when they could not be stored: the session then lasts for this run only.
    bool TrySaveLoginCredentials(const KeycloakCredentials& credentials) const;
    static void DeleteSavedLoginCredentials();
    /// Whether the session has ceased to be stored since the last call: once for each time, not at every renewal while
    /// the storage stays unwritable.
    bool TakeUnstoredSession() { return std::exchange(unstoredUntold, false); }

    /// A "+" stays as it is, and the last of several values for a name wins.
    static QHash<QString, QString> ParseQueryString(QString query);

    /// Without a trailing slash.
    QString baseUrl = "https://identity.invalid";
    QString realm = "realm";
    QString clientId = "client";
    bool saveLoginCredentialsToDisk = true;
    /// For trying out the password grant.
    QString dummyUsername;
    QString dummyPassword;
    QString redirectUri = "invalid.app:/callback";
    /// The limit of each call to the identity server; 0 for none but the transfer's own stall limit.
    double requestTimeoutSeconds = 0;
    Ref<KeycloakWebEvents> keycloakWebEvents;
    Ref<KeycloakAuthEvents> keycloakAuthEvents;

    /// The last failure of a sign-in.
    QString error;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void HandleRedirect(const QString& url);
    std::optional<QString> CheckRedirect(const QHash<QString, QString>& parameters) const;
    void HandleLoginCancellation();
    void KeycloakLoginUrlFailedToLoad() { HandleLoginCancellation(); }
    Routine ExchangeCodeForToken(QString code);
    void EndAttempt();
    void FailAttempt(const QString& failure);

    Routine RefreshAuthToken();
    Routine PerformLogout();
    void EndSession();

    void Accept(const KeycloakCredentials& credentials);
    QString Endpoint(const QString& name) const;

    template<class... Args>
    void Raise(Event<Args...> KeycloakAuthEvents::* event, const std::type_identity_t<Args>&... args) const
    {
        if (keycloakAuthEvents)
            (keycloakAuthEvents.Get()->*event).Raise(args...);
    }

    std::optional<KeycloakCredentials> latestCredentials;
    QString _codeVerifier;
    std::optional<QString> _state;
    bool _loginInProgress = false;
    bool _logoutInProgress = false;
    bool _refreshTokenInProgress = false;
    /// The server has turned the refresh token down, so the session is over whatever becomes of the log-out.
    bool refreshTokenRejected = false;
    RoutineHandle refreshRoutine;
    /// Whether the last credentials were stored.
    bool stored = true;
    bool unstoredUntold = false;
};

} // namespace Tillora
