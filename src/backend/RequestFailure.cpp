/*
 * Sorts a failed request by its error codes and settles what the user hears of it. `Accepted`
 * passes a success straight through and hands a failure to `ReportFailure`, which logs it and
 * shows a notification only when `ToldText` returns a text. Nothing here keeps state.
 */
#include "backend/RequestFailure.h"

#include "toolkit/Feedback.h"

namespace Tillora {

bool IsRefusedUser(const GraphQLOutcome& outcome)
{
    return outcome.GraphQLErrorCodes.contains(QStringLiteral("Forbidden"))
        && !outcome.GraphQLErrorCodes.contains(StillMemberCode);
}

bool IsNoMember(const GraphQLOutcome& outcome)
{
    return outcome.GraphQLErrorCodes.contains(NoMemberCode);
}

bool IsAlreadyDone(const GraphQLOutcome& outcome)
{
    return outcome.GraphQLErrorCodes.contains(QStringLiteral("Conflict"));
}

bool IsGone(const GraphQLOutcome& outcome)
{
    return outcome.GraphQLErrorCodes.contains(QStringLiteral("NotFound"));
}

std::optional<QString> ToldText(const GraphQLOutcome& outcome, const FailureReport& report)
{
    // The order of the tests is the rule. A lost connection comes first, so `refusal` never stands
    // for it; no-member comes before the report's own words, so even those stay unsaid. Those
    // words in turn come before `background`, so a background report with a `text` still speaks.
    if (outcome.IsNetworkError())
        return report.text.value_or(LostConnectionText);
    if (IsNoMember(outcome))
        return std::nullopt;
    if (report.refusal || report.text)
        return report.refusal ? report.refusal : report.text;
    if (report.background || IsRefusedUser(outcome))
        return std::nullopt;
    return RefusedText;
}

void ReportFailure(const GraphQLOutcome& outcome, const FailureReport& report)
{
    Log::Error("{0}{1}", report.logPrefix, outcome.ErrorMessage);
    if (const auto text = ToldText(outcome, report)) {
        if (report.organization)
            NotifyNegativeIn(*report.organization, report.title, *text);
        else
            NotifyNegative(report.title, *text);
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
