#pragma once

#include "graphql/GraphQLFailure.h"
#include "graphql/GraphQLResult.h"

namespace GraphQLWrapper {

/// How one pushed message turned out, apart from its data.
struct GraphQLSubscriptionOutcome {
    static GraphQLSubscriptionOutcome FromGraphQLErrors(const std::vector<GraphQLError>& errors);
    static GraphQLSubscriptionOutcome FromException(const GraphQLFailure& failure);

    bool IsSuccess = false;
    ErrorTypeEnum ErrorType = ErrorTypeEnum::None;
    QString ErrorMessage;
};

template<class T>
struct GraphQLSubscriptionResult : GraphQLSubscriptionOutcome {
    static GraphQLSubscriptionResult Success(T data) { return {{.IsSuccess = true}, std::move(data)}; }

    /// There on success, and only then.
    std::optional<T> ResponseData;
};

} // namespace GraphQLWrapper
