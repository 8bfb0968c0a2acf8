/*
 * Defers a subscription's closing events to the main-thread dispatcher, and decides whether a
 * refused stream is replaced by a new one.
 */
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

bool GraphQLSubscriptionHandleBase::TakeRefusal(int attempt, const std::vector<GraphQLError>& errors)
{
    if (attempt != _attempt || _answered || _disposed || !RenewsWhenRefused)
        return false;
    // Emptied before the call, so a second refusal finds nobody to ask.
    const auto renews = std::exchange(RenewsWhenRefused, nullptr);
    if (!renews(errors))
        return false;
    // From here on, errors tagged with the refused stream's number, say 0, no longer match.
    ++_attempt;
    return true;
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
    // `raise` holds a bare `this`; `kept` is what keeps that object alive.
    GraphQLMainThreadDispatcher::Instance().Enqueue([kept = shared_from_this(), raise = std::move(raise)] { raise(); });
}

} // namespace GraphQLWrapper
