/*
 * Declares the message record with the response that wraps it, and a component that holds one
 * subscription from its start to its destruction.
 */
#pragma once

#include "devpages/graphql/GraphQLDemo.h"
#include "graphql/GraphQLConnectionSubscriptionExtensions.h"

namespace GraphQLWrapper::Demo {

struct DemoMessage {
    QString Id;
    QString Content;
    QString Timestamp;
};
BOOST_DESCRIBE_STRUCT(DemoMessage, (), (Id, Content, Timestamp))

struct DemoMessageSubscriptionResponse {
    // Stands for the onMessageReceived field that the subscription text asks for.
    DemoMessage OnMessageReceived;
};
BOOST_DESCRIBE_STRUCT(DemoMessageSubscriptionResponse, (), (OnMessageReceived))

/// Follows the demo service's messages for as long as it exists.
class DemoGraphQLSubscription : public Tillora::GraphQLDemo {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStart() override;
    void OnDestroy() override { StopSubscription(); }

private:
    void StartSubscription();
    void StopSubscription();

    void HandleSubscriptionMessage(const GraphQLSubscriptionResult<DemoMessageSubscriptionResponse>& result);
    void HandleSubscriptionError(const GraphQLFailure& failure);
    void HandleSubscriptionCompleted();

    // Empty until OnStart has read the address. Declared before the handle so that it is destroyed
    // after it.
    std::optional<GraphQLConnection> _connection;
    // Null before the start and again after StopSubscription.
    std::shared_ptr<GraphQLSubscriptionHandle<DemoMessageSubscriptionResponse>> _subscriptionHandle;
};

} // namespace GraphQLWrapper::Demo
