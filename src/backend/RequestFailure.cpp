#include "backend/RequestFailure.h"

#include "toolkit/Feedback.h"

namespace Tillora {

void ReportFailure(const GraphQLOutcome& outcome, const FailureReport& report)
{
    Log::Error("{0}{1}", report.logPrefix, outcome.ErrorMessage);
    if (outcome.IsNetworkError() || report.alwaysNotify) {
        if (report.organization)
            NotifyNegativeIn(*report.organization, report.title, report.text);
        else
            NotifyNegative(report.title, report.text);
    }
    if (!report.keepOverlay)
        HideLoading();
}

bool Accepted(const GraphQLOutcome& outcome, const FailureReport& report)
{
    if (!outcome.IsSuccess)
        ReportFailure(outcome, report);
    return outcome.IsSuccess;
}

} // namespace Tillora
