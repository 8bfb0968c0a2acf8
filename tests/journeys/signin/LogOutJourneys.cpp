/*
 * Holds back the answer to a log-out and checks that the app gives up after the configured request
 * limit, stays signed in and can log out at the second try. The fixture loads a changed copy of
 * the sandbox's configuration before the app starts.
 */
#include "SignInJourney.h"
#include "core/config/Configuration.h"
#include "engine/runtime/Clock.h"

using namespace Tillora;

namespace {

/// The sandbox's configuration with a shorter limit for a request, so that a journey need not wait half a minute.
class LogOut : public SignInJourney {
protected:
    static constexpr int RequestTimeout = 8;

    void SetUp() override
    {
        SignInJourney::SetUp();
        QFile original(sandbox.ConfigPath());
        ASSERT_TRUE(original.open(QFile::ReadOnly));
        const QByteArray text = original.readAll();
        const QByteArray limit = R"("timeoutRequest": 30)";
        // The limit is replaced as plain text. Should its spelling in the configuration change,
        // the setup stops here instead of running on with the long limit.
        ASSERT_TRUE(text.contains(limit));
        QFile config(folder.filePath("config.json"));
        ASSERT_TRUE(config.open(QFile::WriteOnly));
        config.write(QByteArray(text).replace(limit, R"("timeoutRequest": )" + QByteArray::number(RequestTimeout)));
        // Closed before loading, so that the whole text is in the file when it is read.
        config.close();
        Configuration::Load(config.fileName());
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(LogOut, ALogOutThatIsNeverAnsweredGivesUpWhenABackendRequestWould)
{
    StartSignedIn();
    See("Tomato Greenhouse");
    const int held = sandbox.AddFault({.operation = "logout", .hold = true});
    Tap("Account");
    Tap("Log out");
    WaitUntil("the log-out to reach the identity server", [this] { return sandbox.HeldCount() == 1; });
    // Timed from the moment the server holds the request, so the taps and the way there do not
    // count.
    const double asked = Engine::Clock::RealTime();

    EXPECT_EQ(SeeToast("Request Error"), "Signing out failed. You are still signed in; please try again.");
    const double waited = Engine::Clock::RealTime() - asked;
    // With a limit of 8 the wait must lie between 7 and 18 seconds. The upper bound stays below
    // the usual 30, so a log-out that ignored the shorter limit would fail here.
    EXPECT_GT(waited, RequestTimeout - 1);
    EXPECT_LT(waited, RequestTimeout + 10);
    WaitUntilLoaded();
    EXPECT_EQ(SignedInUser(), "owner");
    See("Tomato Greenhouse");
    WaitUntil("the identity server to see the app give up", [this] { return sandbox.AbandonedCount() == 1; });
    sandbox.Release(held);

    Tap("Account");
    Tap("Log out");
    SeeLoginPage();
}
