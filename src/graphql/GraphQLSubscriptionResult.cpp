/*
 * Turns GraphQL errors and other failures into the outcome of one message, leaving `IsSuccess`
 * false in both cases.
 */
#include "graphql/GraphQLSubscriptionResult.h"

#include "engine/net/Http.h"
#include "engine/runtime/Log.h"

namespace GraphQLWrapper {

GraphQLSubscriptionOutcome GraphQLSubscriptionOutcome::FromGraphQLErrors(const std::vector<GraphQLError>& errors)
{
    QStringList texts;
    for (const auto& error : errors)
        texts.append(error.Describe());
    // Errors described as `a` and `b` give "a; b". An empty list still counts as a `GraphQLError`,
    // with an empty message.
    return {.ErrorType = ErrorTypeEnum::GraphQLError, .ErrorMessage = texts.join("; ")};
}

GraphQLSubscriptionOutcome GraphQLSubscriptionOutcome::FromException(const GraphQLFailure& failure)
{
    switch (failure.kind) {
    case GraphQLFailure::Kind::InvalidJson:
    case GraphQLFailure::Kind::UnreadableData:
        return {.ErrorType = ErrorTypeEnum::SerializationError,
                .ErrorMessage = "Serialization error: " + failure.Message};
    case GraphQLFailure::Kind::HttpStatus:
        return {.ErrorType = ErrorTypeEnum::HttpError,
                .ErrorMessage =
                    Engine::Format("HTTP Error: {0}. {1}", Engine::HttpStatusName(failure.status), failure.Message)};
    case GraphQLFailure::Kind::Network:
        return {.ErrorType = ErrorTypeEnum::NetworkError, .ErrorMessage = failure.Message};
    // Leaves the switch instead of returning, so that a kind without a case of its own would reach
    // the same fallback below.
    case GraphQLFailure::Kind::Other:
        break;
    }
    return {.ErrorType = ErrorTypeEnum::UnkownError, .ErrorMessage = failure.Message};
}

} // namespace GraphQLWrapper
