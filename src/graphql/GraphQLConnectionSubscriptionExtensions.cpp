/*
 * Starts a subscription on a client's websocket and passes what its stream reports on to a
 * subscription handle. The coroutine waits until the socket is ready, checks that the handle is
 * still wanted, and subscribes with an observer that is bound to the handle's current attempt.
 * Until then it holds the handle weakly, so waiting does not keep it alive. A failure on the way
 * there reaches the handle as an error event.
 */
#include "graphql/GraphQLConnectionSubscriptionExtensions.h"

#include "engine/runtime/Log.h"
#include "graphql/GraphQLSocket.h"

namespace GraphQLWrapper::GraphQLConnectionSubscriptionExtensions {

namespace Log = Engine::Log;

namespace {

/// The handle owns the stream, so it is there for as long as the observer is called. Once the stream `attempt`
/// has been refused and another started, what the first still sends is dropped.
StreamObserver ObserverFor(Engine::Ref<GraphQLSubscriptionHandleBase> handle, int attempt)
{
    const auto current = [handle, attempt] { return handle->Attempt() == attempt; };
    StreamObserver observer;
    observer.onMessage = [handle, attempt, current](const GraphQLResponse& response) {
        Log::Info("[GraphQL Subscription] onNext called. Data: {0}, Errors: {1}", response.Data ? "True" : "False",
                  response.Errors.size());
        // The attempt is compared first, so that a replaced stream's errors never reach
        // `TakeRefusal`. A message that `TakeRefusal` takes raises no event.
        if (!current() || handle->TakeRefusal(attempt, response.Errors))
            return;
        if (response.Errors.empty()) {
            handle->MarkAnswered();
            handle->RaiseOnMessage({.IsSuccess = true}, response.Data);
        } else {
            // Data that came along with errors is not passed on: the event carries the errors and
            // a null record.
            handle->RaiseOnMessage(GraphQLSubscriptionOutcome::FromGraphQLErrors(response.Errors), nullptr);
        }
    };
    observer.onUnreadableMessage = [handle, current](const GraphQLFailure& failure) {
        Log::Error("[GraphQL Subscription] Error processing response: {0}", failure.Message);
        // This is a message event with a failed outcome, and not `RaiseOnError`: the socket keeps
        // the operation, so later messages still arrive.
        if (current())
            handle->RaiseOnMessage(GraphQLSubscriptionOutcome::FromException(failure), nullptr);
    };
    observer.onFailure = [handle, current](const GraphQLFailure& failure) {
        Log::Error("[GraphQL Subscription] onError called: {0}", failure.Message);
        if (current())
            handle->RaiseOnError(failure);
    };
    observer.onEnd = [handle, current] {
        Log::Info("[GraphQL Subscription] onCompleted called.");
        if (current())
            handle->RaiseOnCompleted();
    };
    return observer;
}

} // namespace

// The parameters are taken by value, because the coroutine goes on after its caller has returned.
Engine::Async<> StartSubscriptionAsync(std::shared_ptr<GraphQLClient> client, GraphQLRequest request, ResponseType type,
                                       std::weak_ptr<GraphQLSubscriptionHandleBase> handle)
{
    try {
        Log::Info("[GraphQL Subscription] Initializing WebSocket connection...");
        const auto socket = client->OpenWebSocket();
        co_await socket->Ready();
        Log::Info("[GraphQL Subscription] WebSocket connection initialized successfully.");

        // Locked after the wait and not before: a handle that was dropped or disposed meanwhile
        // ends it here, before anything is sent to the server.
        const auto wanted = handle.lock();
        if (!wanted || wanted->IsDisposed())
            co_return;
        Log::Info("[GraphQL Subscription] Creating subscription stream...");
        StreamObserver observer = ObserverFor(wanted.get(), wanted->Attempt());
        Log::Info("[GraphQL Subscription] Subscribing to stream...");
        // Destroying the returned stream unsubscribes, so it has to be handed over and not left to
        // go out of scope here.
        wanted->SetSubscription(socket->Subscribe(request, type, std::move(observer)));
        Log::Info("[GraphQL Subscription] Subscription created successfully.");
    } catch (const GraphQLFailure& failure) {
        Log::Error("[GraphQL Subscription] Failed to create subscription: {0}", failure.Message);
        if (const auto wanted = handle.lock())
            wanted->RaiseOnError(failure);
    }
}

} // namespace GraphQLWrapper::GraphQLConnectionSubscriptionExtensions
