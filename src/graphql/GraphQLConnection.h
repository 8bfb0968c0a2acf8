#pragma once

#include "graphql/GraphQLClient.h"

#include <chrono>

namespace GraphQLWrapper {

/// Talks GraphQL to one server, and holds the session's headers. Every outcome of a send is a result: none throws.
/// What was started on a connection finishes, even when the connection is dropped meanwhile.
class GraphQLConnection {
public:
    enum class RequestType { Query, Mutation };

    /// `timeout` limits each send, and each post through the client's `HttpClient`; zero for no limit.
    explicit GraphQLConnection(const QString& serverUrl, std::chrono::seconds timeout = {});
    Q_DISABLE_COPY_MOVE(GraphQLConnection)

    const QString& GetRegisteredServerUrl() const { return serverUrl; }
    /// The access token still goes into the websocket's first message, and the time-out still holds.
    void RegisterNewServerUrlAndResetHeaders(const QString& url);

    const std::shared_ptr<GraphQLClient>& GetClient() const { return graphQLClient; }
    void SetClient(std::shared_ptr<GraphQLClient> client) { graphQLClient = std::move(client); }

    /// Puts `tokenType` in front, unless it is empty or there already.
    void UpdateAccessToken(const QString& accessToken, const QString& tokenType);
    void AddHeader(const QString& headerKey, const QString& headerValue);
    bool RemoveHeader(const QString& headerKey);
    std::optional<QString> GetHeader(const QString& headerKey) const;

    template<class T>
    Engine::Async<GraphQLResult<T>> SendQueryAsync(const GraphQLRequest& request) const
    {
        return Typed<T>(SendRequestByType(request, RequestType::Query, ResponseType::Of<T>()));
    }

    template<class T>
    Engine::Async<GraphQLResult<T>> SendMutationAsync(const GraphQLRequest& request) const
    {
        return Typed<T>(SendRequestByType(request, RequestType::Mutation, ResponseType::Of<T>()));
    }

    Engine::Async<UntypedGraphQLResult> SendRequestByType(const GraphQLRequest& request, RequestType requestType,
                                                          ResponseType responseType) const;

private:
    std::shared_ptr<GraphQLClient> CreateClient(const QString& url) const;

    std::chrono::seconds timeout;
    std::shared_ptr<GraphQLClient> graphQLClient;
    QString serverUrl;
    /// Shared with the clients, which can outlive the connection.
    std::shared_ptr<QString> currentAccessToken = std::make_shared<QString>();
};

} // namespace GraphQLWrapper
