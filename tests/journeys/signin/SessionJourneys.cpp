/*
 * Follows a session through expired tokens, a resumed start, the loading of the organization and
 * storage that takes no writes. StoreSession leaves a session behind for the app to find, so it
 * has to come before StartApp. Holding a request at the sandbox fixes the moment at which
 * something else happens, and Release lets the app go on. Tests that go through several cases quit
 * the app after each one.
 */
#include "SignInJourney.h"
#include "backend/requests/OrganizationRequests.h"
#include "engine/device/Preferences.h"
#include "identity/EncryptedPreferences.h"
#include "session/OrganizationLoading.h"

using namespace Tillora;

TEST_F(SignInJourney, RequestsThatMeetAnExpiredTokenShareOneRefresh)
{
    StartSignedIn();
    const QString expired = Data().Auth.AccessToken();
    sandbox.ExpireTokens();
    sandbox.ClearRequests();
    // The refresh is held until the three requests have been turned down. Answered sooner, it
    // could be over before the last refusal, and the requests would not have shared it.
    sandbox.AddFault({.operation = "refresh_token", .hold = true});

    const std::array sent{OrganizationRequests::OrganizationMembers(), OrganizationRequests::OrganizationMembers(),
                          OrganizationRequests::OrganizationMembers()};
    WaitUntil("all to be turned down", [this] { return log.Lines().filter("Assuming expired token").size() >= 3; });
    WaitForRequest("refresh_token");
    sandbox.Release();
    WaitUntil("the answers",
              [&] { return std::ranges::all_of(sent, [](const auto& answer) { return answer.IsDone(); }); });

    for (const auto& answer : sent)
        EXPECT_TRUE(answer.Result().IsSuccess);
    EXPECT_EQ(sandbox.Requests("refresh_token").size(), 1u);
    // Three requests were refused and three repeated, so the sixth is a repeat and must carry the
    // new token and still the organization.
    const auto repeated = WaitForRequest("Members", 6);
    EXPECT_NE(repeated.Header("authorization"), expired);
    EXPECT_EQ(repeated.Header("organization"), GreenValley);
}

TEST_F(SignInJourney, ARefreshAnswerWithoutARefreshTokenKeepsTheOneHeld)
{
    // Reloads before reading, so that the value comes from storage and not from what the app holds
    // in memory.
    const auto stored = [](const char* key) {
        Engine::Preferences::Reload();
        return EncryptedPreferences::GetString(key);
    };
    // Forces a refresh: the expired token makes the next request fail, the app renews it and
    // repeats the request. True means that the repeat succeeded.
    const auto renew = [this] {
        sandbox.ExpireTokens();
        const auto sent = OrganizationRequests::OrganizationMembers();
        WaitUntil("the answer", [&] { return sent.IsDone(); });
        return sent.Result().IsSuccess;
    };
    StartSignedIn();
    // A copy, since the app's own data change with each renewal.
    const AuthData held = Data().Auth;
    sandbox.AddFault({.operation = "refresh_token", .keepRefreshToken = true});

    ASSERT_TRUE(renew());
    EXPECT_EQ(Data().Auth.refresh_token, held.refresh_token);
    // The lifetime belongs to the token that was kept, so it must stay with it, in memory and in
    // storage.
    EXPECT_EQ(Data().Auth.refresh_expires_in, held.refresh_expires_in);
    EXPECT_EQ(stored(KeycloakAuthManager::REFRESH_TOKEN_SAVE_KEY), held.refresh_token);
    EXPECT_EQ(stored(KeycloakAuthManager::REFRESH_EXPIRE_SAVE_KEY), QString::number(held.refresh_expires_in));

    // The kept token still works, and the server then hands out a new one.
    EXPECT_TRUE(renew()) << "the second renewal";
    // The last refresh request is the second renewal; it must have sent the token kept from the
    // start.
    const auto form = sandbox.Requests("refresh_token").back().form;
    const auto sent = std::ranges::find(form, QString("refresh_token"), &Testing::Sandbox::FormField::name);
    ASSERT_NE(sent, form.end());
    EXPECT_EQ(sent->value, held.refresh_token);
    EXPECT_NE(Data().Auth.refresh_token, held.refresh_token);
    EXPECT_EQ(stored(KeycloakAuthManager::REFRESH_TOKEN_SAVE_KEY), Data().Auth.refresh_token);
    EXPECT_TRUE(IsOpen(SceneName::OverlayScene));
    // An answer without a new token must not be taken for the end of the session.
    EXPECT_TRUE(sandbox.Requests("logout").empty());
}

TEST_F(SignInJourney, ARejectedRefreshTokenLeadsToTheLoginPageEvenIfTheLogOutFails)
{
    StartSignedIn();
    sandbox.ExpireTokens(true);
    // The session has to end on the device even when the server cannot be told of it.
    sandbox.AddFault({.operation = "logout", .status = 500});

    const auto sent = OrganizationRequests::OrganizationMembers();
    SeeLoginPage();

    EXPECT_FALSE(sent.Result().IsSuccess);
    EXPECT_FALSE(IsOpen(SceneName::OverlayScene));
    // A token left in storage would be tried again at the next start.
    EXPECT_FALSE(Engine::Preferences::HasKey("refreshToken"));
}

TEST_F(SignInJourney, ASlowResumeEndsInTheSession)
{
    StoreSession("worker");
    // Held, so that the notice stays long enough to be seen.
    sandbox.AddFault({.operation = "refresh_token", .hold = true});
    StartApp();
    See("Signing in…");

    WaitForRequest("refresh_token");
    sandbox.Release();
    WaitUntilSignedIn();
    EXPECT_EQ(SignedInUser(), "worker");
    // The resumed session needs no login page, not even a short glimpse of one.
    EXPECT_FALSE(log.Contains("Authorization URL"));
}

TEST_F(SignInJourney, ASlowResumeThatFailsEndsOnTheLoginPage)
{
    for (const int status : {503, 400}) {
        StoreSession("worker");
        sandbox.ClearRequests();
        sandbox.AddFault({.operation = "refresh_token", .hold = true, .status = status});
        sandbox.AddFault({.operation = "logout", .status = 503});
        StartApp();
        See("Signing in…");

        WaitForRequest("refresh_token");
        sandbox.Release();
        SeeLoginPage();
        // A 503 says nothing about the token, so it stays for the next start; a 400 rejects it, so
        // it is removed. Both lead to the login page.
        EXPECT_EQ(Engine::Preferences::HasKey("refreshToken"), status == 503);
        QuitApp();
    }
}

TEST_F(SignInJourney, OpensTheLastOrganizationOrElseTheFirst)
{
    // A stored organization that the user still has is opened, Hillside here. An id that fits none
    // falls back to the first, GreenValley.
    for (const auto& [stored, expected] : {std::pair{Hillside, Hillside}, {"a deleted one", GreenValley}}) {
        Engine::Preferences::SetString(LastOrganizationIdKey, stored);
        StartSignedIn();
        EXPECT_EQ(Data().currentOrganization->Id, expected);
        // The data must also be asked for in the name of that organization; showing the right one
        // is not enough.
        EXPECT_EQ(WaitForRequest("OrganizationRelatedData").Header("organization"), expected);
        QuitApp();
    }
}

TEST_F(SignInJourney, OffersARetryWhenTheOrganizationsDataFailsAndDoesWithoutDevices)
{
    StoreSession("owner");
    // The two failures weigh differently: without the organization's data there is no session,
    // while a lost device list merely leaves Devices empty.
    sandbox.AddFault({.operation = "OrganizationRelatedData", .status = 500});
    sandbox.AddFault({.operation = "Devices", .drop = true});
    StartApp();
    See("Your farm could not be loaded");
    Screenshot("login-load-failed");
    // Two requests failed, but the user is told once.
    EXPECT_EQ(TakeToasts().size(), 1);
    EXPECT_FALSE(IsOpen(SceneName::OrganizationScene));

    Tap("Try again");
    WaitUntilSignedIn();
    EXPECT_TRUE(IsOpen(SceneName::OrganizationScene));
    EXPECT_TRUE(Data().Devices.empty());
}

// A list that failed is not one without organizations: the owner must not be led to make a second farm.
TEST_F(SignInJourney, AFailedOrganizationListOffersARetryAndNeverANewOrganization)
{
    // An error status and a dropped connection reach the app in different ways; neither may pass
    // for an empty list.
    for (const bool dropped : {false, true}) {
        StoreSession("owner");
        sandbox.AddFault({.operation = "Organizations", .drop = dropped, .status = dropped ? 0 : 500});
        StartApp();
        See("Your farm could not be loaded");
        EXPECT_FALSE(IsOpen(SceneName::CreateJoinOrganizationScene));
        EXPECT_FALSE(Sees("Create organization"));
        TakeToasts();

        Tap("Try again");
        WaitUntilSignedIn();
        EXPECT_TRUE(IsOpen(SceneName::OrganizationScene));
        EXPECT_EQ(Data().currentOrganization->Id, GreenValley);
        EXPECT_EQ(Data().organizations.size(), 2u);
        QuitApp();
    }
}

TEST_F(SignInJourney, ALogOutDuringTheSessionStartOpensNothing)
{
    StoreSession("owner");
    sandbox.AddFault({.operation = "OrganizationRelatedData", .hold = true});
    StartApp();
    // The log-out has to fall between the request and its answer, so it waits until the request
    // has arrived.
    WaitForRequest("OrganizationRelatedData");

    Keycloak().AuthEvents->OnLogOutRequest.Raise();
    SeeLoginPage();
    sandbox.Release();
    WaitUntil("the late answer to be dropped", [this] { return log.Contains("had ended: dropped"); });
    // Looked at again after the late answer has come in, since that is what could have opened the
    // organization over the login page.
    SeeLoginPage();

    EXPECT_FALSE(IsOpen(SceneName::OrganizationScene));
    EXPECT_TRUE(Data().OrganizationRelatedData.Members.empty());
}

// Once the stored session has been read, the storage takes no more writes: a folder stands where the preferences
// were, as full or read-only storage would. The renewed sign-in is then kept for this run only, and the user is told.
TEST_F(SignInJourney, ARenewedSignInThatCannotBeStoredIsToldOnce)
{
    const QString stored = Engine::Preferences::FilePath();
    const auto renew = [this] {
        sandbox.ExpireTokens();
        const auto sent = OrganizationRequests::OrganizationMembers();
        WaitUntil("the answer", [&] { return sent.IsDone(); });
        return sent.Result().IsSuccess;
    };
    const QString told = "Your sign-in could not be stored on this device. You can go on working, but will have to "
                         "sign in again at the next start.";

    StoreSession("owner");
    sandbox.AddFault({.operation = "refresh_token", .hold = true});
    StartApp();
    WaitForRequest("refresh_token");
    // The refresh request shows that the stored session has been read, and while it is held
    // nothing new is written. A folder put there earlier would hide the session, one put there
    // later would miss the first write.
    ASSERT_TRUE(QFile::remove(stored) && QDir().mkdir(stored));
    sandbox.Release();
    WaitUntilSignedIn();
    See("Tomato Greenhouse");
    See(told);
    Screenshot("signin-not-stored");
    EXPECT_EQ(SeeToast("Request Error"), told);

    // Not again while it stays so; once the storage takes writes again, the next renewal is kept, and a later loss
    // is told anew.
    ASSERT_TRUE(renew());
    EXPECT_TRUE(TakeToasts().isEmpty());
    // With the folder gone, the next renewal can create the preferences file again.
    ASSERT_TRUE(QDir().rmdir(stored));
    ASSERT_TRUE(renew());
    EXPECT_TRUE(TakeToasts().isEmpty());
    Engine::Preferences::Reload();
    EXPECT_EQ(EncryptedPreferences::GetString(KeycloakAuthManager::REFRESH_TOKEN_SAVE_KEY), Data().Auth.refresh_token);
    // Removing the file succeeds only if the renewal above really wrote one.
    ASSERT_TRUE(QFile::remove(stored) && QDir().mkdir(stored));
    ASSERT_TRUE(renew());
    // The successful write in between ends the silence, so this loss is told like the first.
    EXPECT_EQ(SeeToast("Request Error"), told);
    EXPECT_TRUE(IsOpen(SceneName::OverlayScene));
    // The folder must not stay behind, or later writes to the preferences would fail too.
    ASSERT_TRUE(QDir().rmdir(stored));
}
