#include "graphql/GraphQLSubscriptionHandle.h"

#include "graphql/GraphQLMainThreadDispatcher.h"

namespace GraphQLWrapper {

void GraphQLSubscriptionHandleBase::Dispose()
{
    _disposed = true;
    _subscription.reset();
}

void GraphQLSubscriptionHandleBase::SetSubscription(std::unique_ptr<GraphQLStream> subscription)
{
    if (!_disposed)
        _subscription = std::move(subscription);
}

void GraphQLSubscriptionHandleBase::RaiseOnCompleted()
{
    Enqueue([this] { OnCompleted.Raise(); });
}

void GraphQLSubscriptionHandleBase::RaiseOnError(const GraphQLFailure& failure)
{
    Enqueue([this, failure] { OnError.Raise(failure); });
}

void GraphQLSubscriptionHandleBase::Enqueue(std::function<void()> raise)
{
    GraphQLMainThreadDispatcher::Instance().Enqueue([kept = shared_from_this(), raise = std::move(raise)] { raise(); });
}

} // namespace GraphQLWrapper
