#pragma once

// What the request classes give back. Their methods hold no state and never look at the outcome: that is the
// caller's job, as a rule through `Accepted` (RequestFailure.h).

#include "engine/runtime/Vocabulary.h"
#include "graphql/GraphQLSubscriptionHandle.h"

namespace Tillora {

using GraphQLWrapper::ErrorTypeEnum;
using GraphQLWrapper::GraphQLFailure;
using GraphQLWrapper::GraphQLOutcome;
using GraphQLWrapper::GraphQLResult;
using GraphQLWrapper::GraphQLResultErrorTypes;
using GraphQLWrapper::GraphQLSubscriptionHandle;
using GraphQLWrapper::GraphQLSubscriptionResult;
using GraphQLWrapper::RawGraphQLResponse;

template<class T>
using Answer = Async<GraphQLResult<T>>;

template<class T>
using SubscriptionHandle = std::shared_ptr<GraphQLSubscriptionHandle<T>>;

} // namespace Tillora
