/*
 * Checks subscriptions over a websocket, with the test answering as the server by hand. The
 * client's messages queue up in `received`, where `Expect` takes them in order, and what the
 * handles report goes into the single list `heard`, so the order across messages, errors and
 * completion is visible. A usual exchange is `Subscribe`, `Accept`, `ExpectStart` and then `Push`
 * with the id the client chose. Each test runs once for each of two protocols, which differ in
 * their words and in the shape of an error payload.
 */
#include "Counter.h"
#include "graphql/GraphQLConnectionSubscriptionExtensions.h"
#include "support/RuntimeTest.h"

#include <QWebSocket>
#include <QWebSocketServer>

using namespace GraphQLWrapper;
using Testing::Counter;
using testing::ElementsAre;
namespace Json = Engine::Json;

namespace {

/// A protocol's name, and its words for starting, for a message and for stopping.
struct Protocol {
    QString name, start, next, stop;
};

// GoogleTest finds this by the argument's namespace and prints the protocol's name for the
// parameter instead of its raw bytes.
void PrintTo(const Protocol& protocol, std::ostream* stream)
{
    *stream << protocol.name.toStdString();
}

/// The test plays the server.
class SubscriptionTest : public Testing::RuntimeTest, public testing::WithParamInterface<Protocol> {
protected:
    SubscriptionTest()
    {
        server.setSupportedSubprotocols({GetParam().name});
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            // Points to the latest socket, so after a reconnect `Push` talks to the new one.
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QWebSocket::textMessageReceived,
                             [this](const QString& text) { received.push_back(Json::Value::Parse(text.toUtf8())); });
        });
        // The port is chosen when the server starts to listen, so the connection can only be made
        // here.
        connection.emplace(QString("http://127.0.0.1:%1/").arg(server.serverPort()));
    }

    std::shared_ptr<GraphQLSubscriptionHandle<Counter>> Subscribe()
    {
        auto handle = GraphQLConnectionSubscriptionExtensions::CreateSubscription<Counter>(
            *connection, {"subscription Count { count }", {}, "Count"});
        handle->OnMessage.Add(&server, [this](const GraphQLSubscriptionResult<Counter>& result) {
            heard.append(result.IsSuccess ? QString::number(result.ResponseData->Count)
                                          : Engine::EnumName(result.ErrorType));
        });
        handle->OnError.Add(&server, [this](const GraphQLFailure& failure) {
            // Keeps the text before the first colon, since what follows can vary.
            heard.append("error " + failure.Message.section(':', 0, 0));
        });
        handle->OnCompleted.Add(&server, [this] { heard.append("end"); });
        return handle;
    }

    /// The client's next message, which must be of that type.
    Json::Value Expect(const QString& type)
    {
        // The wait must succeed first, because taking from an empty list is not allowed. A message
        // of the wrong type fails the test but is still taken.
        if (!WaitUntil([&] { return !received.empty(); }))
            throw std::runtime_error("the client did not send " + type.toStdString());
        const Json::Value message = received.takeFirst();
        EXPECT_EQ(message["type"].ToString(), type);
        return message;
    }

    QString ExpectStart() { return Expect(GetParam().start)["id"].ToString(); }

    // Answers the handshake and returns the init payload, which carries the connection's headers.
    // It must run before `ExpectStart`, as the init message comes first.
    Json::Value Accept()
    {
        const auto init = Expect("connection_init");
        Push("connection_ack");
        return init["payload"];
    }

    void Push(const QString& type, const QString& id = {}, const QString& payload = "null")
    {
        // The payload goes in as raw JSON, without quotes. All three values are filled in at once,
        // so a percent sign in the payload is not taken for a placeholder.
        peer->sendTextMessage(QString(R"({"type":"%1","id":"%2","payload":%3})").arg(type, id, payload));
    }

    void AwaitHeard(int count)
    {
        EXPECT_TRUE(WaitUntil([&] { return heard.size() >= count; }));
    }

    QList<Json::Value> received;
    QStringList heard;
    QWebSocketServer server{"test", QWebSocketServer::NonSecureMode};
    QWebSocket* peer = nullptr;
    // Declared last and so destroyed first, then the server, and only then the lists that the
    // handlers write to.
    std::optional<GraphQLConnection> connection;
};

TEST_P(SubscriptionTest, DeliversEverythingInOrderEvenAfterItsConnectionIsDropped)
{
    connection->UpdateAccessToken("secret", "Bearer");
    const auto handle = Subscribe();
    // The handle alone must keep the stream going, even though the socket has not finished its
    // handshake.
    connection.reset();
    EXPECT_EQ(Accept()["Authorization"].ToString(), "Bearer secret");
    const QString id = ExpectStart();

    for (const char* payload : {R"({"data":{"count":1}})", R"({"errors":[{"message":"No"}]})",
                                R"({"data":{"count":[]}})", R"({"data":{"count":2}})"})
        Push(GetParam().next, id, payload);
    Push("complete", id);
    peer->close();

    AwaitHeard(5);
    // A failed message does not end the stream, as the 2 still arrives, and closing the socket
    // after completion adds no error.
    EXPECT_THAT(heard, ElementsAre("1", "GraphQLError", "SerializationError", "2", "end"));
    // Completion leaves the handle active; in these tests it is disposal or a failure that ends
    // that.
    EXPECT_TRUE(handle->IsActive());
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_P(SubscriptionTest, DisposingStopsOnlyThatStreamAndAnEarlyOneNeverStarts)
{
    const auto early = Subscribe();
    early->Dispose();
    const auto stopped = Subscribe();
    const auto kept = Subscribe();
    EXPECT_EQ(Accept().Serialize(), "{}");
    // The first start belongs to `stopped`, which shows that the subscription disposed early sent
    // none.
    const QString stoppedId = ExpectStart();
    const QString keptId = ExpectStart();

    stopped->Dispose();
    stopped->Dispose();
    EXPECT_EQ(Expect(GetParam().stop)["id"].ToString(), stoppedId);
    Push(GetParam().next, stoppedId, R"({"data":{"count":1}})");
    Push(GetParam().next, keptId, R"({"data":{"count":2}})");
    Push("ping");
    // Messages on a socket keep their order, so the pong proves that the client has already read
    // both results. A second stop message from the repeated disposal would be found here instead.
    Expect("pong");

    AwaitHeard(1);
    EXPECT_THAT(heard, ElementsAre("2"));
    EXPECT_FALSE(early->IsActive() || stopped->IsActive());
}

TEST_P(SubscriptionTest, ReportsEachFailureOnceAndReconnectsForTheNextSubscription)
{
    const auto refused = Subscribe();
    const auto cutOff = Subscribe();
    Accept();
    // One protocol sends a single error object, the other an array of them.
    Push("error", ExpectStart(), GetParam().name == "graphql-ws" ? R"({"message":"No"})" : R"([{"message":"No"}])");
    ExpectStart();
    // Ends `cutOff` only; `refused` has failed already and must not report again.
    peer->close();
    AwaitHeard(2);

    const auto unanswered = Subscribe();
    // Waits for the new socket but withholds the acknowledgement, so the opening runs out of time.
    Expect("connection_init");
    Advance(31);
    AwaitHeard(3);

    const auto garbled = Subscribe();
    Expect("connection_init");
    peer->sendTextMessage("<html>");
    AwaitHeard(4);

    server.close();
    const auto unreachable = Subscribe();
    AwaitHeard(5);

    EXPECT_THAT(heard,
                ElementsAre("error No", "error The websocket closed", "error The websocket did not open in time",
                            "error The server sent an unreadable message", "error The websocket closed"));
    EXPECT_FALSE(unanswered->IsActive() || unreachable->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Protocols, SubscriptionTest,
                         testing::Values(Protocol{"graphql-transport-ws", "subscribe", "next", "complete"},
                                         Protocol{"graphql-ws", "start", "data", "stop"}));

} // namespace
