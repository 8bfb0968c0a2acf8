/*
 * Tests the small helpers behind the login: the code challenge, query strings, token claims and
 * the clearing of Android cookies. Most are plain functions checked by input and output. The
 * cookie code is run against a scripted bridge that records the names of fields and methods in the
 * order they are used, so it can be tested without a device.
 */
#include "identity/KeycloakAuthManager.h"
#include "identity/KeycloakAuthUtils.h"
#include "identity/KeycloakCodeChallengeUtils.h"
#include "identity/android/AndroidBridge.h"
#include "identity/android/AndroidCookieUtils.h"
#include "support/RuntimeTest.h"

using namespace Tillora;
using testing::ElementsAre;

namespace {

struct Claims {
    QString name;
};
// The claims are read by member name, so this name must equal the one in the JSON.
BOOST_DESCRIBE_STRUCT(Claims, (), (name))

struct ScriptedAndroid : AndroidBridge {
    struct CookieManager : AndroidObject {
        // Writes into the bridge's list, so calls from several managers end up in one sequence. A
        // manager must not outlive its bridge.
        explicit CookieManager(QStringList& shared)
            : calls(shared)
        {
        }
        void Call(const QString& method) override { calls << method; }
        void Call(const QString& method, AndroidValueCallback<bool> callback) override
        {
            calls << method;
            // Answers at once, within the call, so nothing is left to wait for.
            callback.onReceiveValue(true);
        }
        QStringList& calls;
    };

    int GetStaticInt(const QString&, const QString& field) override
    {
        calls << field;
        return level;
    }
    std::unique_ptr<AndroidObject> CallStatic(const QString&, const QString&) override
    {
        return std::make_unique<CookieManager>(calls);
    }
    void RunOnUiThread(std::function<void()> work) override { work(); }

    int level = 0;
    QStringList calls;
};

QStringList CallsForClearingTwice(int apiLevel)
{
    auto* android = new ScriptedAndroid;
    android->level = apiLevel;
    // The bridge now belongs to the global instance. The raw pointer is good only until the reset
    // below, hence the copy of the calls before it.
    AndroidBridge::Instance.reset(android);
    AndroidCookieUtils::ClearWebViewCookies();
    AndroidCookieUtils::ClearWebViewCookies();
    const QStringList calls = android->calls;
    AndroidBridge::Instance.reset();
    // The API level is remembered after the first read. If it were kept, the run for level 20
    // would still see 21.
    AndroidBuildVersion::sdkInt.reset();
    return calls;
}

} // namespace

TEST(CodeChallengeTest, MatchesTheExampleOfRfc7636)
{
    EXPECT_EQ(KeycloakCodeChallengeUtils::GenerateCodeChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(CodeChallengeTest, RandomStringsUseAllUnreservedCharactersAndNoOthers)
{
    const QString text = KeycloakCodeChallengeUtils::GenerateRandomString(5000);
    // Percent encoding turns any other character into at least three, so an unchanged length means
    // that there was none.
    EXPECT_EQ(QUrl::toPercentEncoding(text).size(), 5000);
    // The set is 52 letters, 10 digits and 4 signs. With 5000 even draws each one is expected
    // about 76 times, so a missing one is practically ruled out.
    EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 66);
}

TEST(QueryStringTest, KeepsPlusSignsAndTheLastOfRepeatedNames)
{
    const QHash<QString, QString> expected{{"a", "2"}, {"flag", ""}, {"b c", "x+y z=="}};
    // Extra question marks and blank parts are skipped, a name without a value gets an empty one,
    // and only the first equals sign splits, so "z==" keeps its own.
    EXPECT_EQ(KeycloakAuthManager::ParseQueryString("??a=1&& &flag&a=2&b%20c=x+y%20z=="), expected);
}

TEST(ClaimsTest, AreReadFromUnpaddedBase64Url)
{
    const QByteArray payload = QByteArray(R"({"name":"Jörg >>>???"})")
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // Makes sure the sample really contains the two characters in which Base64Url differs from
    // plain Base64.
    ASSERT_TRUE(payload.contains('-') && payload.contains('_'));

    std::optional<Claims> claims;
    ASSERT_TRUE(KeycloakAuthUtils::TryParseAccessToken("head." + payload + ".signature", claims));
    EXPECT_EQ(claims->name, "Jörg >>>???");
    // Two parts are too few for a token. In the next line there are three, but the middle one does
    // not decode to claims.
    EXPECT_FALSE(KeycloakAuthUtils::TryParseAccessToken("head." + payload, claims));
    EXPECT_FALSE(KeycloakAuthUtils::TryParseAccessToken("not.a.token", claims));
}

TEST(AndroidCookiesTest, AreClearedAsTheApiLevelRequires)
{
    const Testing::LogCapture log;
    // Two clearings read the level once. From 21 on the cookies are also flushed; below that the
    // older method is used and no flush follows.
    EXPECT_THAT(CallsForClearingTwice(21),
                ElementsAre("SDK_INT", "removeAllCookies", "flush", "removeAllCookies", "flush"));
    EXPECT_THAT(CallsForClearingTwice(20), ElementsAre("SDK_INT", "removeAllCookie", "removeAllCookie"));

    // The helper left no bridge behind, so this must end in a log entry and not in a crash.
    AndroidCookieUtils::ClearWebViewCookies();
    EXPECT_TRUE(log.Contains("Failed to dispatch to UI thread"));
}
