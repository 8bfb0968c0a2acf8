#include "backend/Loads.h"

#include "core/LoadMark.h"
#include "toolkit/feedback/LoadState.h"

namespace Tillora {

bool Loaded(const GraphQLOutcome& outcome, LoadState& state, const QString& failure, const FailureReport& report)
{
    if (!Accepted(outcome, report))
        state.Fail(failure);
    return outcome.IsSuccess;
}

bool Loaded(const GraphQLOutcome& outcome, LoadMark& mark, const QString& failure, const FailureReport& report)
{
    mark.failure = Accepted(outcome, report) ? QString() : failure;
    return outcome.IsSuccess;
}

} // namespace Tillora
