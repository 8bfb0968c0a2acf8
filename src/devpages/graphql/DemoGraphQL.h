#pragma once

#include "devpages/graphql/GraphQLDemo.h"

namespace GraphQLWrapper {
struct GraphQLOutcome;
}

namespace Tillora {

/// Sends two queries to the demo service, over a connection of its own and without signing in.
class DemoGraphQL : public GraphQLDemo {
    Q_OBJECT
    QML_ELEMENT

public:
    Async<> DoSampleRequests();

protected:
    void OnStart() override { DoSampleRequests(); }

private:
    bool Succeeded(const GraphQLWrapper::GraphQLOutcome& outcome);
};

} // namespace Tillora
