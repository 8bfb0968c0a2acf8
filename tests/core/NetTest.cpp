/*
 * Checks how a finished, refused or late HTTP request becomes a result, and how the time an answer
 * takes becomes a connection quality. Both tests share the fixture's server, whose answers are set
 * per path with On. Waiting is simulated by stepping Clock, so neither long timeouts nor small
 * latencies depend on the speed of the machine.
 */
#include "core/net/HttpManager.h"
#include "core/net/InternetConnectionChecker.h"
#include "support/HttpServer.h"
#include "support/RuntimeTest.h"

using namespace Tillora;
using Quality = InternetConnectionChecker::ConnectionQuality;
using Testing::HttpServer;

namespace {

class Net : public Testing::RuntimeTest {
protected:
    /// The quality that a checker reports when the answer takes this long.
    std::optional<Quality> Probe(const QString& path, double seconds, bool reachable = true)
    {
        auto* checker = Spawn<InternetConnectionChecker>([&](InternetConnectionChecker& created) {
            created.pingAddress = server.Url(path);
            created.isNetworkReachable = [reachable] { return reachable; };
        });
        std::optional<Quality> reported;
        checker->OnConnectionStatusChecked.Once(checker, [&](Quality quality) { reported = quality; });
        // The step of zero runs the checker without any time passing; the next one makes the
        // answer appear to take the given seconds.
        Clock::Step(0);
        Clock::Step(seconds);
        EXPECT_TRUE(WaitUntil([&] { return reported.has_value(); }));
        return reported;
    }

    HttpServer server;
};

} // namespace

TEST_F(Net, APostReportsEveryOutcomeAsAResult)
{
    server.On("/good", {.body = "stored", .status = 201});
    server.On("/gone", {.body = "no such key", .status = 404});
    QStringList calls;
    const auto post = [&](const QString& url) {
        return HttpManager::PostAsync(
            url, Engine::HttpBytes::Json("{}"), [&](const HttpResult&) { calls << "success"; },
            [&](const HttpResult&) { calls << "failure"; });
    };

    EXPECT_EQ(Await(post(server.Url("/good"))).ResponseData, "stored");

    const HttpResult gone = Await(post(server.Url("/gone")));
    EXPECT_EQ(gone.HttpStatusCode, 404);
    EXPECT_EQ(gone.ResponseData, "no such key");
    EXPECT_TRUE(gone.ErrorMessage.startsWith("Request failed with status code NotFound: "));

    EXPECT_EQ(Await(post(HttpServer::UnreachableUrl())).ErrorMessage, "Network or HTTP error occurred.");
    EXPECT_EQ(Await(post("nowhere")).ErrorMessage, "An unexpected error occurred.");

    const auto slow = post(server.Url("/good"));
    // 101 seconds pass on the clock before the result is awaited, so the server's good answer
    // comes too late and the result has no status code.
    Clock::Step(101);
    EXPECT_EQ(Await(slow).ErrorMessage, "The request timed out.");
    EXPECT_FALSE(slow.Result().HttpStatusCode);
    EXPECT_EQ(calls, (QStringList{"success", "failure", "failure", "failure", "failure"}));
}

TEST_F(Net, TheConnectionIsGradedByItsLatency)
{
    server.On("/", HttpServer::Answer());
    // The four latencies straddle two limits: one between 74.5 and 75.5 ms, the other between
    // 200.5 and 201.5 ms.
    EXPECT_EQ(Probe("/", 0.0745), Quality::Excellent);
    EXPECT_EQ(Probe("/", 0.0755), Quality::Good);
    EXPECT_EQ(Probe("/", 0.2005), Quality::Good);
    EXPECT_EQ(Probe("/", 0.2015), Quality::Poor);
    EXPECT_EQ(server.Requests().at(0).method, "HEAD");

    EXPECT_EQ(Probe("/missing", 0), Quality::NoConnection);
    EXPECT_EQ(Probe("/", 0, false), Quality::NoConnection);
    // The path is answered, but 10.1 seconds count as no connection rather than as Poor.
    EXPECT_EQ(Probe("/", 10.1), Quality::NoConnection);
}
