/*
 * Runs GraphQL requests against a local HTTP server and checks how answers, errors and time limits
 * turn into results. `Ask` sets the server's answer, sends the query and waits, while tests about
 * timing or sending start the request themselves and act before it ends. Time is moved by hand
 * through the engine clock, so a limit of 30 seconds costs no real wait. The last test covers the
 * dispatcher that carries work to the main thread.
 */
#include "Counter.h"
#include "graphql/GraphQLConnection.h"
#include "graphql/GraphQLMainThreadDispatcher.h"
#include "support/HttpServer.h"
#include "support/RuntimeTest.h"

#include <thread>

using namespace GraphQLWrapper;
using Testing::Counter;
namespace Json = Engine::Json;

namespace {

class ConnectionTest : public Testing::RuntimeTest {
protected:
    GraphQLResult<Counter> Ask(Testing::HttpServer::Answer answer)
    {
        // Replaces the answer of the call before, so one connection can go through many cases.
        server.On("/", std::move(answer));
        return Await(connection.SendQueryAsync<Counter>(request));
    }

    Testing::HttpServer server;
    // Must stay declared after the server, because members are initialised in order and this one
    // needs the server's address.
    GraphQLConnection connection{server.Url()};
    GraphQLRequest request{"query Count { count }", {}, "Count"};
};

TEST_F(ConnectionTest, TellsTheKindsOfFailureApart)
{
    const struct {
        Testing::HttpServer::Answer answer;
        ErrorTypeEnum type;
        QString messagePattern;
        // Cases that leave the status out expect a result without one.
        std::optional<int> status;
    } cases[] = {
        {{R"({"data":{"count":1},"errors":[]})"}, ErrorTypeEnum::None, "", 200},
        {{"<html>"}, ErrorTypeEnum::SerializationError, "Failed to parse JSON response: .+"},
        {{R"({"data":{"count":"many"}})"},
         ErrorTypeEnum::SerializationError,
         "Failed to deserialize response data into Counter: .+\\. \n Error occured at: data.count"},
        {{R"({"data":null})"}, ErrorTypeEnum::SerializationError, ".*neither data nor errors.*"},
        {{"[]"}, ErrorTypeEnum::SerializationError, ".*neither data nor errors.*"},
        {{R"({"data":{"count":null},"errors":[{"message":"No"}]})"},
         ErrorTypeEnum::GraphQLError,
         "\\(Message: No\\) ",
         200},
        {{R"({"errors":[{"message":"No"}]})", 400}, ErrorTypeEnum::GraphQLError, "\\(Message: No\\) ", 200},
        {{"what?", 400}, ErrorTypeEnum::HttpError, "HTTP Error: BadRequest\\.", 400},
        {{R"({"errors":[{"message":"No"}]})", 403}, ErrorTypeEnum::HttpError, "HTTP Error: Forbidden\\.", 403},
        {{"", 599}, ErrorTypeEnum::HttpError, "HTTP Error: 599\\.", 599},
        {{.body = "{\"data\":{}}", .drop = true}, ErrorTypeEnum::NetworkError, ".+"},
    };
    for (const auto& [answer, type, messagePattern, status] : cases) {
        SCOPED_TRACE(answer.body.toStdString());
        const auto result = Ask(answer);
        EXPECT_EQ(result.IsSuccess, type == ErrorTypeEnum::None);
        EXPECT_EQ(result.ErrorType, type);
        // The pattern must match the whole message, so the empty one demands an empty message, and
        // ".+" stands where the wording comes from elsewhere.
        EXPECT_THAT(result.ErrorMessage.toStdString(), testing::MatchesRegex(messagePattern.toStdString()));
        EXPECT_EQ(result.HttpStatusCode, status);
    }
}

TEST_F(ConnectionTest, KeepsTheDataAndTheCodesThatComeWithErrors)
{
    const auto result = Ask({R"({"data":{"count":7},"errors":[
        {"message":"M1","path":["tasks",0,"title"],"extensions":{"code":"Forbidden"}},
        {"message":"M2"}, {"message":"M3","extensions":{"code":7}}]})"});

    EXPECT_FALSE(result.IsSuccess);
    // Data that arrives next to errors is kept, although the result counts as failed.
    EXPECT_EQ(result.ResponseData.value().Count, 7);
    EXPECT_EQ(result.ErrorMessage,
              "(Message: M1) (Path: tasks -> 0 -> title) (Code: Forbidden); (Message: M2) ; (Message: M3)  (Code: 7)");
    // The numeric code becomes text and M2, which has none, adds no entry, so three errors give
    // two codes.
    EXPECT_EQ(result.GraphQLErrorCodes, QStringList({"Forbidden", "7"}));
}

TEST_F(ConnectionTest, SendsTheHeadersOfTheMomentAndOutlivesItsClient)
{
    server.On("/", {R"({"data":{"count":1}})"});
    connection.UpdateAccessToken("abc", "Bearer");
    // Passes the full header value back in. The word "Bearer" must not be doubled, and the lookup
    // ignores case.
    connection.UpdateAccessToken(connection.GetHeader("authorization").value(), "Bearer");
    connection.AddHeader("Organization", "first");
    connection.AddHeader("Organization", "second");
    const auto sent = connection.SendMutationAsync<Counter>(request);
    // The request is already under way and must keep the address and headers it was sent with.
    connection.RegisterNewServerUrlAndResetHeaders("https://elsewhere.example/graphql");

    EXPECT_TRUE(Await(sent).IsSuccess);
    const auto& received = server.Requests().at(0);
    EXPECT_EQ(received.headers.Find("Authorization"), "Bearer abc");
    EXPECT_EQ(received.headers.Find("Organization"), "second");
    EXPECT_EQ(Json::Value::Parse(received.body).Serialize(Json::Layout::Compact),
              R"({"query":"query Count { count }","operationName":"Count"})");
    // The reset dropped the header, so there is nothing left to remove.
    EXPECT_FALSE(connection.RemoveHeader("Authorization"));
    EXPECT_EQ(connection.GetClient()->WebSocketEndpoint(), "wss://elsewhere.example/graphql");
}

TEST_F(ConnectionTest, AStalledRequestEndsAsANetworkError)
{
    server.On("/", {.body = "{}", .hold = true});
    const auto sent = connection.SendQueryAsync<Counter>(request);
    ASSERT_TRUE(WaitUntil([&] {
        // Steps 20 seconds at each poll until the request gives up, so the test does not depend on
        // the exact default limit.
        Engine::Clock::Step(20);
        return sent.IsDone();
    }));
    EXPECT_EQ(sent.Result().ErrorType, ErrorTypeEnum::NetworkError);
}

TEST_F(ConnectionTest, ASendEndsAtTheTimeOutAsANetworkError)
{
    GraphQLConnection limited(server.Url(), std::chrono::seconds(30));
    // Registering a server again must not lose the limit given at construction.
    limited.RegisterNewServerUrlAndResetHeaders(server.Url());
    server.On("/", {.body = "{}", .hold = true});
    const auto sent = limited.SendQueryAsync<Counter>(request);
    // The request has to reach the server before the clock moves, so that the limit is tested on a
    // request in flight.
    ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() == 1; }));

    Engine::Clock::Step(29.9);
    // Gives an end that came too early the chance to show: at 29.9 seconds nothing may happen, at
    // 30.1 the request must be over.
    Frames();
    EXPECT_FALSE(sent.IsDone());
    Engine::Clock::Step(0.2);
    EXPECT_EQ(Await(sent).ErrorType, ErrorTypeEnum::NetworkError);
}

TEST_F(ConnectionTest, TheDispatcherDrainsInOrderPastFailures)
{
    auto& dispatcher = GraphQLMainThreadDispatcher::Instance();
    QString ran;
    dispatcher.Enqueue([] { throw std::runtime_error("broken"); });
    dispatcher.Enqueue([&] {
        // Queued from inside a running action, so it goes behind that action and the result is
        // "ab", not "ba". The exception before them must not stop the queue.
        dispatcher.Enqueue([&] { ran += 'b'; });
        ran += 'a';
    });
    EXPECT_EQ(ran, "");
    Frames();
    EXPECT_EQ(ran, "ab");
    EXPECT_TRUE(log.Contains("[GraphQLMainThreadDispatcher] Error executing action: broken"));

    std::thread::id runner;
    std::thread([&] { dispatcher.Enqueue([&] { runner = std::this_thread::get_id(); }); }).join();
    // A default thread id equals no running thread, so this turns true only once the action has
    // run on the test's own thread.
    EXPECT_TRUE(WaitUntil([&] { return runner == std::this_thread::get_id(); }));
}

} // namespace
