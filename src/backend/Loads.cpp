#include "backend/Loads.h"

#include "toolkit/feedback/LoadState.h"

namespace Tillora {

bool Loaded(const GraphQLOutcome& outcome, LoadState& state, const QString& failure, const FailureReport& report)
{
    if (!Accepted(outcome, report))
        state.Fail(failure);
    return outcome.IsSuccess;
}

} // namespace Tillora
