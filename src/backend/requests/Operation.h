#pragma once

// For the request classes' source files.

#include "backend/GraphQLManager.h"

namespace Tillora {

namespace Json = Engine::Json;

/// The request for `documents/<name>.graphql`.
inline GraphQLRequest Document(const QString& name, Json::Value variables)
{
    return GraphQLRequest::FromFile(":/backend/documents/" + name + ".graphql", std::move(variables));
}

/// Goes out through the gateway as it is returned from a request method, whose return type names the record.
struct [[nodiscard]] Operation {
    template<class T>
    operator Answer<T>() const
    {
        return isMutation ? Gateway().SendMutationWithAutoRefreshAsync<T>(request, organization)
                          : Gateway().SendQueryWithAutoRefreshAsync<T>(request, organization);
    }

    GraphQLRequest request;
    bool isMutation = false;
    /// For work that goes on for its organization after a switch: see `GraphQLManager`.
    std::optional<QString> organization;
};

inline Operation Query(const QString& document, Json::Value variables, Engine::Cancellation cancellation = {})
{
    GraphQLRequest request = Document(document, std::move(variables));
    request.Cancellation = std::move(cancellation);
    return {std::move(request), false};
}

inline Operation Mutate(const QString& document, Json::Value variables)
{
    return {Document(document, std::move(variables)), true};
}

} // namespace Tillora
