#pragma once

#include "backend/RequestFailure.h"

namespace Tillora {

class LoadState;
struct LoadMark;

/// `Accepted` for a load that fills a list or panel. `state` tells a failure in place of the list's empty state:
/// `failure` says what could not be loaded. A lost connection is notified as well, as is any failure where the
/// report names its own text.
[[nodiscard]] bool Loaded(const GraphQLOutcome& outcome, LoadState& state, const QString& failure,
                          const FailureReport& report = {});

/// The same for a list that the session store keeps: `mark` says whether this load failed, for whoever reads the list
/// later.
[[nodiscard]] bool Loaded(const GraphQLOutcome& outcome, LoadMark& mark, const QString& failure,
                          const FailureReport& report = {});

/// Either of them, but an answer whose `payload` is absent has failed too.
template<class T, class Payload, class State>
[[nodiscard]] bool Loaded(const GraphQLResult<T>& result, Payload T::* payload, State& state, const QString& failure,
                          const FailureReport& report = {})
{
    if (result.IsSuccess && !((*result.ResponseData).*payload)) {
        return Loaded(GraphQLOutcome{.ErrorType = ErrorTypeEnum::SerializationError,
                                     .ErrorMessage = "The answer carries no list"},
                      state, failure, report);
    }
    return Loaded(result, state, failure, report);
}

} // namespace Tillora
