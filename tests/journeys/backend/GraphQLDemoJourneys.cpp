/*
 * Walks through the two GraphQL developer pages, first with the sandbox answering, then with one
 * query and the subscription dropped, where the pages must report the failure.
 */
#include "journeys/support/Journey.h"

namespace Tillora {

using BackendTour = Testing::Journey;
using GraphQLDemos = Testing::Journey;

TEST_F(BackendTour, TheDemosShowWhatTheServerSends)
{
    OpenDeveloperPage("GraphQL queries");
    See("Capsule type: *");
    See("Latest launched mission name: *");
    Screenshots("graphql-queries");
    Press(Qt::Key_Escape);

    OpenDeveloperPage("GraphQL subscription");
    See("Subscription completed (server closed the connection).");
    See("Received message: ID=3*");
    Screenshots("graphql-subscription");
    Press(Qt::Key_Escape);
    // Closing the page must also end the subscription, which is checked in the log.
    WaitUntil("the subscription to stop", [this] { return log.Contains("Subscription stopped."); });
}

TEST_F(GraphQLDemos, ShowFailuresAndGoOn)
{
    sandbox.AddFault({.operation = "Capsule", .drop = true});
    sandbox.AddFault({.operation = "OnMessageReceived", .drop = true});

    OpenDeveloperPage("GraphQL queries");
    See("NetworkError");
    // Only the Capsule query is dropped, so the mission name must still arrive beside the error.
    See("Latest launched mission name: *");
    Press(Qt::Key_Escape);

    OpenDeveloperPage("GraphQL subscription");
    See("Subscription fatal error: *");
}

} // namespace Tillora
