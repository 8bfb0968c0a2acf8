#include "session/login/KeyCloakHandler.h"

#include "backend/GraphQLManager.h"
#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "identity/KeycloakManager.h"
#include "session/OrganizationLoading.h"
#include "session/SceneHandler.h"
#include "session/login/SessionStart.h"
#include "toolkit/Feedback.h"
#include "toolkit/actions/AccountActions.h"
#include "toolkit/feedback/NotificationGlobalManager.h"

namespace Tillora {
namespace {

KeycloakManager& Keycloak()
{
    return *AppGlobals::Instance->Keycloak;
}

void Open(SceneName scene)
{
    Bus().SceneHandlerEvents.OpenSceneRequest.Raise(scene);
}

} // namespace

void KeyCloakHandler::OnWake()
{
    ShowOfflinePanel(false);
    KeycloakAuthEvents& events = *Keycloak().AuthEvents;
    events.OnLoginSuccess.Add(this, &KeyCloakHandler::LoginSuccess);
    events.OnLoginFailure.Add(this, &KeyCloakHandler::LoginFailure);
    events.OnLogoutSuccess.Add(this, &KeyCloakHandler::LogoutSucess);
    events.OnLogoutFailure.Add(this, &KeyCloakHandler::LogoutFailure);
    events.OnRefreshTokenSuccess.Add(this, &KeyCloakHandler::RefreshTokenSuccess);
    events.OnRefreshTokenFailure.Add(this, &KeyCloakHandler::RefreshTokenFailure);
}

void KeyCloakHandler::OnEnable()
{
    RequestLogin();
}

void KeyCloakHandler::RequestLogin()
{
    const KeycloakAuthManager& auth = *Keycloak().AuthManager;
    loginPostponed = auth.RefreshingTokenInProgress() || auth.LogoutIsInProgress();
    if (!loginPostponed)
        Keycloak().AuthEvents->OnLogInRequest.Raise();
}

void KeyCloakHandler::RequestLoginIfPostponed()
{
    if (loginPostponed)
        RequestLogin();
}

void KeyCloakHandler::LoginSuccess(const KeycloakCredentials& credentials)
{
    waitForLogin.Stop();
    ShowOfflinePanel(false);
    if (NotificationGlobalManager::Instance)
        NotificationGlobalManager::Instance->WithdrawCarried();
    Data().ClearSession(); // an answer for the previous user may have come in after their log-out
    TellIfNotStored();
    SessionStart::InitializeAuthWithCredentials(credentials);
    Data().GiveBackUnsentComments();
    Retry();
}

void KeyCloakHandler::Retry()
{
    sessionStart.Stop();
    sessionStart = StartRoutine(StartSession());
}

void KeyCloakHandler::LogOut()
{
    RequestLogOut();
}

Routine KeyCloakHandler::StartSession()
{
    Set(stage, Stage::Loading);
    const auto answer = co_await SessionStart::RetrieveOrganizations();
    // A list that could not be loaded is not one without organizations: creating one would make a second farm.
    if (Keycloak().AuthManager->LogoutIsInProgress() || !answer) {
        Set(stage, Stage::LoadFailed);
        co_return;
    }
    if (answer->Organizations.empty()) {
        co_await SwitchTo(SceneName::CreateJoinOrganizationScene);
    } else {
        SessionStart::ChooseOrganization(answer->Organizations);
        const auto related = co_await SessionStart::RequestOrganizationRelatedData();
        if (!related) {
            Set(stage, Stage::LoadFailed);
            co_return;
        }
        Bus().OrganizationEvents.OnOrganizationRelatedDataLoaded.Raise(*related);
        StoreRelatedData(*related);
        StoreOrganizationDevices(co_await RequestOrganizationDevices(Data().currentOrganization->Id),
                                 {.logPrefix = "[Devices] Failed to retrieve devices: ", .keepOverlay = true});
        Open(SceneName::OrganizationScene);
    }
    Open(SceneName::OverlayScene);
    Set(stage, Stage::Started);
}

void KeyCloakHandler::LoginFailure()
{
    ShowOfflinePanel(true);
    Log::Info("LOGIN FAILED RETRYING");
    waitForLogin.Stop();
    waitForLogin = StartRoutine(WaitForLoginRoutine());
}

Routine KeyCloakHandler::WaitForLoginRoutine()
{
    co_await Seconds(1);
    Log::Info("NEW LOG IN REQUEST");
    RequestLogin();
}

void KeyCloakHandler::RefreshTokenSuccess(const KeycloakCredentials& credentials)
{
    TellIfNotStored();
    SessionStart::InitializeAuthWithCredentials(credentials);
    RequestLoginIfPostponed();
}

void KeyCloakHandler::RefreshTokenFailure()
{
    cutOff = stage != Stage::SigningIn;
    RequestLoginIfPostponed();
}

void KeyCloakHandler::LogoutFailure()
{
    cutOff = false; // the session goes on
    RequestLoginIfPostponed();
}

Async<> KeyCloakHandler::LogoutSucess()
{
    Log::Info("Logout Success");
    StopAllRoutines();
    Gateway().ClearConnection();
    if (cutOff)
        TellWhatWasCutOff();
    Bus().Networking.OnSessionEnded.Raise();
    Bus().SceneHandlerEvents.OpenConfigBackground.Raise();
    co_await AppGlobals::Instance->SceneHandler->UnloadAllScenes();
    Data().ClearSession();
    Open(SceneName::LoadingNotificationScene);
    Open(SceneName::LoginScene);
}

void KeyCloakHandler::TellWhatWasCutOff()
{
    Bus().Networking.OnSessionCutOff.Raise();
    if (Data().KeepUnsentComments())
        NotifyNegative("Request Error",
                       "You were signed out. Your unsent comment is kept as a draft for your next "
                       "sign-in.");
}

/// A renewal at the start may have come before this scene: the sign-in keeps the fact until it is told.
void KeyCloakHandler::TellIfNotStored()
{
    if (Keycloak().AuthManager->TakeUnstoredSession())
        NotifyNegative("Request Error",
                       "Your sign-in could not be stored on this device. You can go on working, but "
                       "will have to sign in again at the next start.");
}

void KeyCloakHandler::ShowOfflinePanel(bool shown)
{
    if (noInternetConnectionPanel)
        noInternetConnectionPanel->SetActive(shown);
    if (!shown)
        turning.Stop();
    else if (!turning)
        turning = StartRoutine(TurnIcon());
}

Routine KeyCloakHandler::TurnIcon()
{
    while (rotatingIcon) {
        rotatingIcon->setRotation(std::fmod(rotatingIcon->rotation() - rotationSpeed * Clock::DeltaTime(), 360));
        co_await NextFrame();
    }
}

} // namespace Tillora
