#pragma once

#include "backend/Results.h"
#include "toolkit/tracking/StoredValue.h"

namespace Tillora {

/// How the save of an edit ended, once `Accepted` has said whether the backend took it.
inline SaveOutcome OutcomeOf(const GraphQLOutcome& result, bool accepted)
{
    if (accepted)
        return SaveOutcome::Saved;
    return result.IsNetworkError() ? SaveOutcome::Lost : SaveOutcome::Refused;
}

} // namespace Tillora
