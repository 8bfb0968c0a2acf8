#include "graphql/GraphQLClient.h"

#include "engine/runtime/Worker.h"
#include "graphql/GraphQLSocket.h"

namespace GraphQLWrapper {
namespace {

constexpr int BadRequest = 400;

GraphQLResponse Interpret(const Engine::HttpResponse& answer, const ResponseType& type)
{
    if (answer.IsSuccess())
        return GraphQLResponse::Read(ParseBody(answer.body), type);

    // Servers refuse a wrong document or variable with this status, and say why in GraphQL errors.
    if (answer.status == BadRequest) {
        try {
            if (auto response = GraphQLResponse::Read(ParseBody(answer.body), type); !response.Errors.empty())
                return response;
        } catch (const GraphQLFailure&) {
            // Then the status is all that there is to report.
        }
    }
    GraphQLFailure failure(answer.error, GraphQLFailure::Kind::HttpStatus);
    failure.status = answer.status;
    throw failure;
}

Engine::Async<GraphQLResponse> Receive(Engine::Async<Engine::HttpResponse> sent, ResponseType type)
{
    const Engine::HttpResponse answer = co_await sent;
    if (answer.failure == Engine::HttpFailure::InvalidRequest)
        throw GraphQLFailure(answer.error);
    if (!answer.IsAnswered())
        throw GraphQLFailure(answer.error, GraphQLFailure::Kind::Network);
    co_return co_await Engine::RunOnWorker([answer, type] { return Interpret(answer, type); });
}

} // namespace

GraphQLClient::GraphQLClient(QString endpoint, QString webSocketEndpoint,
                             std::function<Engine::Json::Value()> initPayload)
    : endpoint(std::move(endpoint))
    , webSocketEndpoint(std::move(webSocketEndpoint))
    , initPayload(std::move(initPayload))
{
}

Engine::Async<GraphQLResponse> GraphQLClient::Send(const GraphQLRequest& request, ResponseType type) const
{
    return Receive(
        HttpClient.Send({.url = endpoint,
                         .headers = Engine::HttpHeaders{{"Accept", "application/json"}}.With(request.Headers),
                         .body = Engine::HttpBytes::Json(request.ToJson().Serialize()),
                         .cancellation = request.Cancellation}),
        type);
}

std::shared_ptr<GraphQLSocket> GraphQLClient::OpenWebSocket()
{
    if (!socket || socket->IsClosed() || !std::ranges::equal(socketHeaders, HttpClient.defaultHeaders)) {
        socketHeaders = HttpClient.defaultHeaders;
        socket = GraphQLSocket::Open(webSocketEndpoint, socketHeaders, initPayload());
    }
    return socket;
}

} // namespace GraphQLWrapper
