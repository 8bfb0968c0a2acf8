/*
 * Opens a connection to the demo service at the start, subscribes to its messages, and reports
 * messages, errors and completion as lines on the page and in the log. The handle links the three
 * handlers to the subscription until StopSubscription, called on destruction, takes them off and
 * disposes of it.
 */
#include "devpages/graphql/DemoGraphQLSubscription.h"

#include "core/config/Configuration.h"

namespace GraphQLWrapper::Demo {

using Engine::Format;
using Engine::Log::Level;

void DemoGraphQLSubscription::OnStart()
{
    // The connection has to exist before StartSubscription, which dereferences it.
    _connection.emplace(Tillora::Configuration::At("demo.subscriptionUrl").ToString());
    StartSubscription();
}

void DemoGraphQLSubscription::StartSubscription()
{
    const GraphQLRequest request{
        .Query = "subscription OnMessageReceived { onMessageReceived { id content timestamp } }",
        .OperationName = "OnMessageReceived",
    };
    _subscriptionHandle = GraphQLConnectionSubscriptionExtensions::CreateSubscription<DemoMessageSubscriptionResponse>(
        *_connection, request);
    _subscriptionHandle->OnMessage.Add(this, &DemoGraphQLSubscription::HandleSubscriptionMessage);
    _subscriptionHandle->OnError.Add(this, &DemoGraphQLSubscription::HandleSubscriptionError);
    _subscriptionHandle->OnCompleted.Add(this, &DemoGraphQLSubscription::HandleSubscriptionCompleted);
    Report("Subscription started!");
}

void DemoGraphQLSubscription::StopSubscription()
{
    // Emptying the member first makes a repeated or nested call find null and return, so the
    // handle is disposed of once.
    const auto handle = std::exchange(_subscriptionHandle, nullptr);
    if (!handle)
        return;
    // The handlers come off before Dispose, so nothing it may raise reaches a component that is
    // being destroyed.
    handle->OnMessage.RemoveAll(this);
    handle->OnError.RemoveAll(this);
    handle->OnCompleted.RemoveAll(this);
    handle->Dispose();
    Engine::Log::Info("Subscription stopped.");
}

void DemoGraphQLSubscription::HandleSubscriptionMessage(
    const GraphQLSubscriptionResult<DemoMessageSubscriptionResponse>& result)
{
    // A failed result costs one message: the subscription is kept, and ResponseData is read only
    // past this check.
    if (!result.IsSuccess) {
        Report(Format("Subscription message error: {0} - {1}", Engine::EnumName(result.ErrorType), result.ErrorMessage),
               Level::Warning);
        return;
    }
    const DemoMessage& message = result.ResponseData->OnMessageReceived;
    Report(
        Format("Received message: ID={0}, Content={1}, Timestamp={2}", message.Id, message.Content, message.Timestamp));
}

void DemoGraphQLSubscription::HandleSubscriptionError(const GraphQLFailure& failure)
{
    // Leaves the handle in place, so StopSubscription still has it to dispose of.
    Report("Subscription fatal error: " + failure.Message, Level::Error);
}

void DemoGraphQLSubscription::HandleSubscriptionCompleted()
{
    Report("Subscription completed (server closed the connection).");
}

} // namespace GraphQLWrapper::Demo
