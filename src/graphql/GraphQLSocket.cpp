/*
 * Runs GraphQL subscriptions over one websocket. `Open` starts the handshake, and the server's
 * acknowledgement completes `ready`, after which operations can be added. Messages and the loss of
 * the connection go through one inbox; a worker parses them in batches, and the results are
 * handled in order of arrival. The map of operations decides who hears of a message: an id that is
 * no longer in it is ignored. `Close` ends all operations with the same failure.
 */
#include "graphql/GraphQLSocket.h"

#include "engine/net/Tls.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Worker.h"

#include <QScopeGuard>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>

namespace GraphQLWrapper {

namespace Json = Engine::Json;
using Engine::Async;

namespace {

constexpr double HandshakeSeconds = 30;

/// The payload of an error message is a list of errors, or in the older protocol a single one.
GraphQLFailure FailureOf(const Json::Value& payload)
{
    QStringList messages;
    // Entries can be objects or plain values: [{"message": "a"}, "b"] gives "a; b".
    for (const auto& error : payload.IsArray() ? Json::Read<std::vector<Json::Value>>(payload) : std::vector{payload})
        messages.append((error.IsObject() ? error["message"] : error).ToString());
    return GraphQLFailure(messages.join("; "));
}

GraphQLFailure Unreadable(const std::exception& error)
{
    return GraphQLFailure(QString("The server sent an unreadable message: ") + error.what());
}

GraphQLFailure FailureOf(const QWebSocket& socket)
{
    // The peer's close reason goes first; the socket's own error text stands in when there is
    // none.
    const QString reason = socket.closeReason().isEmpty() ? socket.errorString() : socket.closeReason();
    return GraphQLFailure("The websocket closed: " + reason, GraphQLFailure::Kind::Network);
}

} // namespace

GraphQLStream::~GraphQLStream()
{
    // Sends nothing when the operation has already ended, as its id is then gone from the map.
    socket->Unsubscribe(id);
}

GraphQLSocket::GraphQLSocket()
    : webSocket(new QWebSocket)
{
}

GraphQLSocket::~GraphQLSocket()
{
    // Not at once: this can be inside one of the websocket's own signals.
    webSocket->disconnect(this);
    webSocket->deleteLater();
}

std::shared_ptr<GraphQLSocket> GraphQLSocket::Open(const QString& url, const Engine::HttpHeaders& headers,
                                                   Json::Value initPayload)
{
    const auto shared = std::make_shared<GraphQLSocket>();
    auto* self = shared.get();
    // The loss queues up behind the messages that came before it, so those are still delivered
    // first. The handlers capture a plain pointer, since a shared one would keep the socket alive
    // through its own websocket; the destructor disconnects them.
    const auto lost = [self] { self->Arrive(FailureOf(*self->webSocket)); };
    connect(self->webSocket, &QWebSocket::disconnected, self, lost);
    connect(self->webSocket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), self, lost);
    connect(self->webSocket, &QWebSocket::connected, self,
            [self, initPayload] { self->Send(Json::Object({{"type", "connection_init"}, {"payload", initPayload}})); });
    connect(self->webSocket, &QWebSocket::textMessageReceived, self,
            [self](const QString& text) { self->Arrive(text.toUtf8()); });

    QNetworkRequest request(url);
    QWebSocketHandshakeOptions options;
    for (const auto& [name, value] : headers) {
        // Subprotocols are offered through the handshake options, one entry each: "a, b" becomes
        // two. The other headers are set raw, with line breaks and runs of whitespace reduced to
        // single spaces.
        if (name == ProtocolHeader)
            options.setSubprotocols(value.split(", "));
        else
            request.setRawHeader(name.toUtf8(), value.simplified().toUtf8());
    }
    self->webSocket->setSslConfiguration(Engine::Tls::Configuration());
    self->webSocket->open(request, options);
    LimitHandshake(shared);
    return shared;
}

// The weak pointer keeps the timer from holding the socket open. The limit runs up to the server's
// acknowledgement, and not just until the websocket is connected.
Async<> GraphQLSocket::LimitHandshake(std::weak_ptr<GraphQLSocket> socket)
{
    co_await Engine::RealSeconds(HandshakeSeconds);
    if (const auto self = socket.lock(); self && !self->ready.IsDone())
        self->Close(GraphQLFailure("The websocket did not open in time", GraphQLFailure::Kind::Network));
}

std::unique_ptr<GraphQLStream> GraphQLSocket::Subscribe(const GraphQLRequest& request, ResponseType type,
                                                        StreamObserver observer)
{
    const QString id = QString::number(++lastId);
    // Registered before the request goes out, so that the answer finds its operation. Ids count up
    // from "1" and are not reused, so a late message for an ended operation cannot reach a newer
    // one.
    operations.emplace(id, Operation{type, std::move(observer)});
    const QString verb = IsLegacy() ? "start" : "subscribe";
    Send(Json::Object({{"id", id}, {"type", verb}, {"payload", request.ToJson()}}));
    // The stream shares ownership of the socket, which thus stays open while a subscription is
    // held.
    return std::make_unique<GraphQLStream>(shared_from_this(), id);
}

void GraphQLSocket::Unsubscribe(const QString& id)
{
    const QString verb = IsLegacy() ? "stop" : "complete";
    if (Take(id))
        Send(Json::Object({{"id", id}, {"type", verb}}));
}

void GraphQLSocket::Send(const Json::Value& message)
{
    webSocket->sendTextMessage(QString::fromUtf8(message.Serialize(Json::Layout::Compact)));
}

bool GraphQLSocket::IsLegacy() const
{
    // The server's choice is known once the handshake is over, which is one reason why `Subscribe`
    // needs a ready socket.
    return webSocket->subprotocol() == "graphql-ws";
}

void GraphQLSocket::Arrive(Arrival arrival)
{
    inbox.push_back(std::move(arrival));
    // A run in progress picks up the new arrival in its next round; a second run beside it could
    // deliver out of order.
    if (!reading)
        WorkOffInbox(shared_from_this());
}

// Holds the socket by a shared pointer, so that it outlives the wait for the worker even when its
// last user lets go.
Async<> GraphQLSocket::WorkOffInbox(std::shared_ptr<GraphQLSocket> socket)
{
    socket->reading = true;
    const auto done = qScopeGuard([&socket] { socket->reading = false; });
    while (!socket->inbox.empty()) {
        // All that came while the last were read goes to a worker at once: a trip each would let a burst of
        // messages through at one a frame.
        auto arrivals = std::exchange(socket->inbox, {});
        // The worker gets a copy of the types, as `operations` can change while it reads. An
        // operation added meanwhile is not missed: the batch was taken before its request went
        // out, so it holds no answer to it.
        std::map<QString, ResponseType> types;
        for (const auto& [id, operation] : socket->operations)
            types.emplace(id, operation.type);
        const auto readings = co_await Engine::RunOnWorker(
            [arrivals = std::move(arrivals), types = std::move(types)] { return ReadAll(arrivals, types); });
        for (const auto& reading : readings)
            socket->Receive(reading);
    }
}

std::vector<GraphQLSocket::Reading> GraphQLSocket::ReadAll(const std::deque<Arrival>& arrivals,
                                                           const std::map<QString, ResponseType>& types)
{
    std::vector<Reading> readings;
    for (const auto& arrival : arrivals) {
        // Each arrival yields one reading in the same place, failures included, which keeps the
        // order.
        auto& reading = readings.emplace_back();
        if (const auto* failure = std::get_if<GraphQLFailure>(&arrival)) {
            reading.failure = *failure;
            continue;
        }
        try {
            reading.message = ParseBody(std::get<QByteArray>(arrival));
            const QString type = reading.message["type"].ToString();
            const auto operation = types.find(reading.message["id"].ToString());
            // "next" is the newer protocol's word and "data" the older one's. For an unknown id
            // the response stays empty, and `Deliver` drops it.
            if ((type == "next" || type == "data") && operation != types.end())
                reading.response = ReadResponse(reading.message["payload"], operation->second);
        } catch (const std::exception& error) {
            reading.failure = Unreadable(error);
        }
    }
    return readings;
}

GraphQLSocket::Response GraphQLSocket::ReadResponse(const Json::Value& payload, const ResponseType& type)
{
    // Caught here, so that unreadable data concerns its own subscription. A message that cannot be
    // parsed at all becomes the reading's failure instead, and closes the socket.
    try {
        return GraphQLResponse::Read(payload, type);
    } catch (const GraphQLFailure& failure) {
        return failure;
    }
}

void GraphQLSocket::Receive(const Reading& reading)
{
    if (reading.failure)
        return Close(*reading.failure);
    try {
        Handle(reading);
    } catch (const std::exception& error) {
        Close(Unreadable(error));
    }
}

void GraphQLSocket::Handle(const Reading& reading)
{
    const auto& message = reading.message;
    const QString type = message["type"].ToString();
    const QString id = message["id"].ToString();

    // Types not listed here are ignored, such as the older protocol's keep-alive "ka".
    if (type == "connection_ack") {
        ready.Resolve();
    } else if (type == "connection_error") {
        Close(FailureOf(message["payload"]));
    } else if (type == "ping") {
        Send(Json::Object({{"type", "pong"}}));
    } else if (type == "next" || type == "data") {
        Deliver(id, reading.response);
    } else if (type == "error") {
        // Taken out before the call, so that a stream destroyed afterwards does not send a stop
        // for an operation that the server has ended.
        if (const auto observer = Take(id))
            observer->onFailure(FailureOf(message["payload"]));
    } else if (type == "complete") {
        if (const auto observer = Take(id))
            observer->onEnd();
    }
}

void GraphQLSocket::Deliver(const QString& id, const std::optional<Response>& response)
{
    // Not read when the operation was unknown, and dropped when it has ended since.
    const auto operation = operations.find(id);
    if (!response || operation == operations.end())
        return;
    if (const auto* read = std::get_if<GraphQLResponse>(&*response))
        operation->second.observer.onMessage(*read);
    else
        operation->second.observer.onUnreadableMessage(std::get<GraphQLFailure>(*response));
}

std::optional<StreamObserver> GraphQLSocket::Take(const QString& id)
{
    // Removing the entry hands out its observer once, so an operation gets one final event,
    // whichever of an error, a completion or `Close` comes first.
    auto entry = operations.extract(id);
    return entry ? std::optional(std::move(entry.mapped().observer)) : std::nullopt;
}

void GraphQLSocket::Close(const GraphQLFailure& failure)
{
    // Set before any observer is called, so that one that looks at `IsClosed` already sees the
    // end.
    closed = true;
    // Disconnected before the abort, whose own signals would otherwise arrive as another loss.
    webSocket->disconnect(this);
    QMetaObject::invokeMethod(webSocket, &QWebSocket::abort, Qt::QueuedConnection);
    ready.Fail(std::make_exception_ptr(failure));
    // The map is emptied first: an observer that drops its stream in the call then finds no entry,
    // so it neither disturbs the loop nor sends on the closed socket.
    for (const auto& [id, operation] : std::exchange(operations, {}))
        operation.observer.onFailure(failure);
}

} // namespace GraphQLWrapper
