#pragma once

#include "graphql/GraphQLConnection.h"
#include "graphql/GraphQLSubscriptionHandle.h"

namespace GraphQLWrapper::GraphQLConnectionSubscriptionExtensions {

/// Opens the websocket if need be, and attaches the request's stream to `handle`, whose record `type` must be.
Engine::Async<> StartSubscriptionAsync(std::shared_ptr<GraphQLClient> client, GraphQLRequest request, ResponseType type,
                                       std::weak_ptr<GraphQLSubscriptionHandleBase> handle);

template<class T>
std::shared_ptr<GraphQLSubscriptionHandle<T>> CreateSubscription(const GraphQLConnection& connection,
                                                                 const GraphQLRequest& request)
{
    auto handle = std::make_shared<GraphQLSubscriptionHandle<T>>();
    StartSubscriptionAsync(connection.GetClient(), request, ResponseType::Of<T>(), handle);
    return handle;
}

} // namespace GraphQLWrapper::GraphQLConnectionSubscriptionExtensions
