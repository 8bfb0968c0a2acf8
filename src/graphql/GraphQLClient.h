#pragma once

#include "engine/net/Http.h"
#include "graphql/GraphQLRequest.h"
#include "graphql/GraphQLResponse.h"

namespace GraphQLWrapper {

class GraphQLSocket;

/// The two transports to one server: HTTP for queries and mutations, and a websocket for subscriptions.
class GraphQLClient {
public:
    /// `initPayload` gives the payload of "connection_init" each time a websocket is opened.
    GraphQLClient(QString endpoint, QString webSocketEndpoint, std::function<Engine::Json::Value()> initPayload);

    const QString& WebSocketEndpoint() const { return webSocketEndpoint; }

    /// Reads the answer on a worker thread. Fails with a `GraphQLFailure`; it does not need the client to last.
    Engine::Async<GraphQLResponse> Send(const GraphQLRequest& request, ResponseType type) const;

    /// The websocket for new subscriptions. Another is opened when it has closed, or the headers have changed.
    std::shared_ptr<GraphQLSocket> OpenWebSocket();

    /// Its default headers go with every request, and with the websocket's handshake.
    Engine::HttpClient HttpClient;

private:
    QString endpoint;
    QString webSocketEndpoint;
    std::function<Engine::Json::Value()> initPayload;
    std::shared_ptr<GraphQLSocket> socket;
    Engine::HttpHeaders socketHeaders;
};

} // namespace GraphQLWrapper
