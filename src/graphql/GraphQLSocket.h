#pragma once

#include "engine/net/HttpHeaders.h"
#include "graphql/GraphQLRequest.h"
#include "graphql/GraphQLResponse.h"
#include "graphql/GraphQLStream.h"

#include <deque>
#include <map>

class QWebSocket;

namespace GraphQLWrapper {

/// One websocket and the subscriptions on it. It speaks graphql-transport-ws, or the older graphql-ws where the server
/// picks that. Once closed it stays closed, and it closes when nobody holds it.
class GraphQLSocket : public QObject, public std::enable_shared_from_this<GraphQLSocket> {
public:
    static constexpr auto ProtocolHeader = "Sec-WebSocket-Protocol";

    static std::shared_ptr<GraphQLSocket> Open(const QString& url, const Engine::HttpHeaders& headers,
                                               Engine::Json::Value initPayload);
    GraphQLSocket();
    ~GraphQLSocket() override;

    /// Ends when the server has accepted the connection, or fails with a `GraphQLFailure`.
    Engine::Async<> Ready() const { return ready.Awaitable(); }
    bool IsClosed() const { return closed; }

    /// For a socket that is ready.
    std::unique_ptr<GraphQLStream> Subscribe(const GraphQLRequest& request, ResponseType type, StreamObserver observer);

private:
    friend class GraphQLStream;

    /// A message, or the end of the connection.
    using Arrival = std::variant<QByteArray, GraphQLFailure>;

    struct Operation {
        ResponseType type;
        StreamObserver observer;
    };

    void Unsubscribe(const QString& id);
    void Send(const Engine::Json::Value& message);
    bool IsLegacy() const;

    /// The data of a subscription's message, or why it could not be read.
    using Response = std::variant<GraphQLResponse, GraphQLFailure>;

    /// An arrival as a worker has read it: the message, and the data of a subscription's message.
    struct Reading {
        std::optional<GraphQLFailure> failure;
        Engine::Json::Value message;
        std::optional<Response> response;
    };

    void Arrive(Arrival arrival);
    static Engine::Async<> WorkOffInbox(std::shared_ptr<GraphQLSocket> socket);
    static std::vector<Reading> ReadAll(const std::deque<Arrival>& arrivals,
                                        const std::map<QString, ResponseType>& types);
    static Response ReadResponse(const Engine::Json::Value& payload, const ResponseType& type);
    void Receive(const Reading& reading);
    void Handle(const Reading& reading);
    void Deliver(const QString& id, const std::optional<Response>& response);
    std::optional<StreamObserver> Take(const QString& id);
    void Close(const GraphQLFailure& failure);
    static Engine::Async<> LimitHandshake(std::weak_ptr<GraphQLSocket> socket);

    QWebSocket* webSocket;
    Engine::Completion<> ready;
    std::map<QString, Operation> operations;
    /// Read in order, a batch at a time, so that nothing overtakes a message that is being read on a worker.
    std::deque<Arrival> inbox;
    bool reading = false;
    quint64 lastId = 0;
    bool closed = false;
};

} // namespace GraphQLWrapper
