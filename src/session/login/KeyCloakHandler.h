#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

struct KeycloakCredentials;

/// The app's side of the sign-in: asks for it, turns it into a session and opens the first screens. Its scene stays
/// loaded below the others, so that every token refresh renews the session and a log-out leads back here.
class KeyCloakHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Panel* noInternetConnectionPanel MEMBER noInternetConnectionPanel)
    Q_PROPERTY(QQuickItem* rotatingIcon MEMBER rotatingIcon)
    Q_PROPERTY(float rotationSpeed MEMBER rotationSpeed)
    Q_PROPERTY(Stage stage MEMBER stage NOTIFY changed)

public:
    enum class Stage { SigningIn, Loading, LoadFailed, Started };
    Q_ENUM(Stage)

    /// What the user can do after a failed load.
    Q_INVOKABLE void Retry();
    Q_INVOKABLE void LogOut();

    Ref<Panel> noInternetConnectionPanel;
    Ref<QQuickItem> rotatingIcon;
    /// Degrees a second, anticlockwise.
    float rotationSpeed = 50;
    Stage stage = Stage::SigningIn;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void RequestLogin();
    void RequestLoginIfPostponed();
    void LoginSuccess(const KeycloakCredentials& credentials);
    void LoginFailure();
    void RefreshTokenSuccess(const KeycloakCredentials& credentials);
    void RefreshTokenFailure();
    void LogoutFailure();
    Async<> LogoutSucess();
    /// Tells, on the login page if need be, what a sign-out that the user did not ask for cut off.
    static void TellWhatWasCutOff();
    static void TellIfNotStored();

    Routine StartSession();
    Routine WaitForLoginRoutine();
    Routine TurnIcon();
    void ShowOfflinePanel(bool shown);

    RoutineHandle waitForLogin;
    RoutineHandle sessionStart;
    RoutineHandle turning;
    /// A stored session is being resumed or ended, and its outcome decides whether the login page is needed.
    bool loginPostponed = false;
    /// The identity server has refused to renew the session that had begun: the log-out that follows cuts it off.
    bool cutOff = false;
};

} // namespace Tillora
