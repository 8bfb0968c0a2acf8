#include "graphql/GraphQLConnection.h"

#include "engine/runtime/Log.h"
#include "graphql/GraphQLMainThreadDispatcher.h"
#include "graphql/GraphQLSocket.h"

namespace GraphQLWrapper {

using Engine::Format;

namespace {

GraphQLOutcome OutcomeOf(const GraphQLFailure& failure, const ResponseType& type)
{
    switch (failure.kind) {
    case GraphQLFailure::Kind::InvalidJson:
        return {.ErrorType = ErrorTypeEnum::SerializationError,
                .ErrorMessage = "Failed to parse JSON response: " + failure.Message};
    case GraphQLFailure::Kind::UnreadableData:
        return {.ErrorType = ErrorTypeEnum::SerializationError,
                .ErrorMessage = Format("Failed to deserialize response data into {0}: {1}. \n Error occured at: {2}",
                                       type.Name(), failure.Message, failure.path)};
    case GraphQLFailure::Kind::HttpStatus:
        return {.HttpStatusCode = failure.status,
                .ErrorType = ErrorTypeEnum::HttpError,
                .ErrorMessage = Format("HTTP Error: {0}.", Engine::HttpStatusName(failure.status))};
    case GraphQLFailure::Kind::Network:
        return {.ErrorType = ErrorTypeEnum::NetworkError, .ErrorMessage = failure.Message};
    case GraphQLFailure::Kind::Other:
        break;
    }
    return {.ErrorType = ErrorTypeEnum::UnkownError, .ErrorMessage = failure.Message};
}

Engine::Async<UntypedGraphQLResult> Classify(Engine::Async<GraphQLResponse> sent, ResponseType type)
{
    try {
        const GraphQLResponse response = co_await sent;
        UntypedGraphQLResult result{{.IsSuccess = response.Errors.empty(), .HttpStatusCode = 200}, response.Data};
        if (!result.IsSuccess) {
            result.UpdateGraphQLErrorMessageAndCodes(response.Errors);
            result.ErrorType = ErrorTypeEnum::GraphQLError;
        }
        co_return result;
    } catch (const GraphQLFailure& failure) {
        co_return {OutcomeOf(failure, type)};
    } catch (const std::exception& error) {
        co_return {OutcomeOf(GraphQLFailure(error.what()), type)};
    }
}

} // namespace

GraphQLConnection::GraphQLConnection(const QString& serverUrl, std::chrono::seconds timeout)
    : timeout(timeout)
{
    RegisterNewServerUrlAndResetHeaders(serverUrl);
    GraphQLMainThreadDispatcher::EnsureExists();
}

void GraphQLConnection::RegisterNewServerUrlAndResetHeaders(const QString& url)
{
    serverUrl = url;
    graphQLClient = CreateClient(url);
}

std::shared_ptr<GraphQLClient> GraphQLConnection::CreateClient(const QString& url) const
{
    const auto initPayload = [token = currentAccessToken] {
        Engine::Log::Info("[GraphQL] WebSocket connection_init payload configured with auth: {0}",
                          token->isEmpty() ? "False" : "True");
        return token->isEmpty() ? Engine::Json::Object() : Engine::Json::Object({{"Authorization", *token}});
    };
    const QString webSocketUrl = QString(url).replace("https://", "wss://").replace("http://", "ws://");
    auto client = std::make_shared<GraphQLClient>(url, webSocketUrl, initPayload);
    client->HttpClient.defaultHeaders = {{GraphQLSocket::ProtocolHeader, "graphql-transport-ws, graphql-ws"},
                                         {"Accept-Encoding", "gzip"}};
    client->HttpClient.timeoutSeconds = static_cast<double>(timeout.count());
    return client;
}

void GraphQLConnection::UpdateAccessToken(const QString& accessToken, const QString& tokenType)
{
    *currentAccessToken =
        accessToken.startsWith(tokenType) || tokenType.isEmpty() ? accessToken : tokenType + ' ' + accessToken;
    AddHeader("Authorization", *currentAccessToken);
}

void GraphQLConnection::AddHeader(const QString& headerKey, const QString& headerValue)
{
    graphQLClient->HttpClient.defaultHeaders.Set(headerKey, headerValue);
}

bool GraphQLConnection::RemoveHeader(const QString& headerKey)
{
    const bool wasSet = GetHeader(headerKey).has_value();
    graphQLClient->HttpClient.defaultHeaders.Remove(headerKey);
    return wasSet;
}

std::optional<QString> GraphQLConnection::GetHeader(const QString& headerKey) const
{
    return graphQLClient->HttpClient.defaultHeaders.Find(headerKey);
}

Engine::Async<UntypedGraphQLResult> GraphQLConnection::SendRequestByType(const GraphQLRequest& request, RequestType,
                                                                         ResponseType responseType) const
{
    // Over HTTP both types are the same POST.
    return Classify(graphQLClient->Send(request, responseType), responseType);
}

} // namespace GraphQLWrapper
