#include "graphql/GraphQLSocket.h"

#include "engine/net/Tls.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Worker.h"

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
    for (const auto& error : payload.IsArray() ? Json::Read<std::vector<Json::Value>>(payload) : std::vector{payload})
        messages.append((error.IsObject() ? error["message"] : error).ToString());
    return GraphQLFailure(messages.join("; "));
}

GraphQLFailure FailureOf(const QWebSocket& socket)
{
    const QString reason = socket.closeReason().isEmpty() ? socket.errorString() : socket.closeReason();
    return GraphQLFailure("The websocket closed: " + reason, GraphQLFailure::Kind::Network);
}

} // namespace

GraphQLStream::~GraphQLStream()
{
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
    operations.emplace(id, Operation{type, std::move(observer)});
    const QString verb = IsLegacy() ? "start" : "subscribe";
    Send(Json::Object({{"id", id}, {"type", verb}, {"payload", request.ToJson()}}));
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
    return webSocket->subprotocol() == "graphql-ws";
}

void GraphQLSocket::Arrive(Arrival arrival)
{
    inbox.push_back(std::move(arrival));
    if (inbox.size() == 1)
        WorkOffInbox(shared_from_this());
}

Async<> GraphQLSocket::WorkOffInbox(std::shared_ptr<GraphQLSocket> socket)
{
    for (auto& inbox = socket->inbox; !inbox.empty(); inbox.pop_front()) {
        try {
            if (const auto* failure = std::get_if<GraphQLFailure>(&inbox.front()))
                socket->Close(*failure);
            else
                co_await socket->Receive(std::get<QByteArray>(inbox.front()));
        } catch (const std::exception& error) {
            socket->Close(GraphQLFailure(QString("The server sent an unreadable message: ") + error.what()));
        }
    }
}

Async<> GraphQLSocket::Receive(QByteArray text)
{
    const Json::Value message = co_await Engine::RunOnWorker([text] { return ParseBody(text); });
    const QString type = message["type"].ToString();
    const QString id = message["id"].ToString();

    if (type == "connection_ack") {
        ready.Resolve();
    } else if (type == "connection_error") {
        Close(FailureOf(message["payload"]));
    } else if (type == "ping") {
        Send(Json::Object({{"type", "pong"}}));
    } else if (type == "next" || type == "data") {
        co_await Deliver(id, message["payload"]);
    } else if (type == "error") {
        if (const auto observer = Take(id))
            observer->onFailure(FailureOf(message["payload"]));
    } else if (type == "complete") {
        if (const auto observer = Take(id))
            observer->onEnd();
    }
}

Async<> GraphQLSocket::Deliver(QString id, Json::Value payload)
{
    if (!operations.contains(id))
        co_return;
    const Operation operation = operations.at(id);
    try {
        const GraphQLResponse response = co_await Engine::RunOnWorker(
            [payload, type = operation.type] { return GraphQLResponse::Read(payload, type); });
        if (operations.contains(id))
            operation.observer.onMessage(response);
    } catch (const GraphQLFailure& failure) {
        if (operations.contains(id))
            operation.observer.onUnreadableMessage(failure);
    }
}

std::optional<StreamObserver> GraphQLSocket::Take(const QString& id)
{
    auto entry = operations.extract(id);
    return entry ? std::optional(std::move(entry.mapped().observer)) : std::nullopt;
}

void GraphQLSocket::Close(const GraphQLFailure& failure)
{
    closed = true;
    webSocket->disconnect(this);
    QMetaObject::invokeMethod(webSocket, &QWebSocket::abort, Qt::QueuedConnection);
    ready.Fail(std::make_exception_ptr(failure));
    for (const auto& [id, operation] : std::exchange(operations, {}))
        operation.observer.onFailure(failure);
}

} // namespace GraphQLWrapper
