#include "SignInTest.h"
#include "engine/device/Preferences.h"
#include "identity/EncryptedPreferences.h"

using namespace Tillora;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TokenTest : public SignInTest {
protected:
    TokenTest() { SignIn(); }

    static QString StoredToken()
    {
        Engine::Preferences::Reload();
        return EncryptedPreferences::GetString("refreshToken");
    }
};

} // namespace

TEST_F(TokenTest, ARestartResumesTheSessionEvenWithADamagedExpiry)
{
    EncryptedPreferences::SetString("refreshExpire", "soon");
    server.On(TokenPath, Tokens("2"));

    Start();
    events->OnLogInRequest.Raise();
    events->OnRefreshTokenRequest.Raise();
    Settle();

    EXPECT_FALSE(page.listener);
    EXPECT_THAT(heard, ElementsAre("refresh access-2"));
    EXPECT_THAT(FormsSentTo(TokenPath).mid(1),
                ElementsAre("client_id=app&grant_type=refresh_token&refresh_token=refresh-1"));
    EXPECT_EQ(StoredToken(), "refresh-2");
}

TEST_F(TokenTest, ALogOutDropsTheTokensAndNothingIsStoredWhenThatIsOff)
{
    auth->saveLoginCredentialsToDisk = false;
    events->OnLogOutRequest.Raise();
    Settle();
    EXPECT_THAT(heard, ElementsAre("logout"));
    EXPECT_THAT(FormsSentTo(LogoutPath), ElementsAre("client_id=app&refresh_token=refresh-1"));

    events->OnRefreshTokenRequest.Raise();
    EXPECT_THAT(heard, ElementsAre("logout", "refresh failed")) << "whoever waits for a refresh must get an answer";

    SignIn();
    EXPECT_EQ(StoredToken(), "");
}

TEST_F(TokenTest, AServerThatIsDownLeavesTheSessionAsItIs)
{
    auth->baseUrl = Testing::HttpServer::UnreachableUrl();
    events->OnRefreshTokenRequest.Raise();
    Settle();

    EXPECT_THAT(heard, ElementsAre("refresh failed", "logout failed"));
    EXPECT_TRUE(auth->IsLoggedIn());
    EXPECT_EQ(StoredToken(), "refresh-1");
}

TEST_F(TokenTest, ARejectedRefreshTokenEndsTheSessionEvenIfTheLogOutIsRefused)
{
    server.On(TokenPath, {R"({"error": "invalid_grant"})", 400});
    server.On(LogoutPath, {.status = 500});
    events->OnRefreshTokenFailure.Add(events.Get(), [this] { events->OnLogOutRequest.Raise(); });

    events->OnRefreshTokenRequest.Raise();
    Settle();

    EXPECT_THAT(heard, ElementsAre("refresh failed", "logout"));
    EXPECT_EQ(FormsSentTo(LogoutPath).size(), 1);
    EXPECT_FALSE(auth->GetLatestCredentials());
    EXPECT_EQ(StoredToken(), "");
}

TEST_F(TokenTest, ALogOutSucceedsWhenTheServerNoLongerKnowsTheToken)
{
    server.On(LogoutPath, {R"({"error": "invalid_grant"})", 400});
    events->OnLogOutRequest.Raise();
    Settle();

    EXPECT_THAT(heard, ElementsAre("logout"));
    EXPECT_EQ(StoredToken(), "");
}

TEST_F(TokenTest, ARefreshAnsweredAfterALogOutIsDiscardedAndCountsAsFailed)
{
    auto late = Tokens("late");
    late.hold = true;
    server.On(TokenPath, late);
    events->OnRefreshTokenRequest.Raise();
    ASSERT_TRUE(WaitUntil([this] { return FormsSentTo(TokenPath).size() == 2; }));
    events->OnLogOutRequest.Raise();
    Settle();
    EXPECT_THAT(heard, ElementsAre("refresh failed", "logout"));

    server.Release();
    server.On(TokenPath, Tokens("next"));
    SignIn();

    EXPECT_EQ(auth->GetLatestCredentials()->access_token, "access-next");
    EXPECT_EQ(StoredToken(), "refresh-next");
}
