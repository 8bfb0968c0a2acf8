#pragma once

#include "engine/json/Value.h"
#include "engine/net/Cancellation.h"
#include "engine/net/HttpHeaders.h"

namespace GraphQLWrapper {

struct GraphQLRequest {
    /// The request for the document in `file`, named as the operation there. Throws when the file is missing.
    /// A line `#import "other.graphql"` appends that file's fragments.
    static GraphQLRequest FromFile(const QString& file, Engine::Json::Value variables = {});

    /// As it is posted, and as the payload of a subscription. Absent variables are left out.
    Engine::Json::Value ToJson() const;

    QString Query;
    Engine::Json::Value Variables;
    QString OperationName;
    /// Calls off a query or mutation: it fails as unanswered, and so does any later send of it.
    Engine::Cancellation Cancellation;
    /// Go with this request alone, over the connection's headers.
    Engine::HttpHeaders Headers;
};

} // namespace GraphQLWrapper
