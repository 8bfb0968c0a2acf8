#include "backend/Loads.h"

#include "core/LoadMark.h"
#include "toolkit/feedback/LoadState.h"

namespace Tillora {
namespace {

/// A load tells a refusal in place of its list: the notification is left for a lost connection, and for a report
/// that names its own text.
FailureReport InPlace(FailureReport report)
{
    report.background = true;
    return report;
}

} // namespace

bool Loaded(const GraphQLOutcome& outcome, LoadState& state, const QString& failure, const FailureReport& report)
{
    if (!Accepted(outcome, InPlace(report)))
        state.Fail(failure);
    return outcome.IsSuccess;
}

bool Loaded(const GraphQLOutcome& outcome, LoadMark& mark, const QString& failure, const FailureReport& report)
{
    mark.failure = Accepted(outcome, InPlace(report)) ? QString() : failure;
    return outcome.IsSuccess;
}

} // namespace Tillora
