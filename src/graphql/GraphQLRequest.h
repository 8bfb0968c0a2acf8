#pragma once

#include "engine/json/Value.h"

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
};

} // namespace GraphQLWrapper
