#pragma once

#include "backend/Results.h"

namespace Tillora {

/// How a failed request is reported. Whatever the failure, the loading overlay is hidden. An answer that came after
/// its session or organization had ended never gets here: the gateway drops it, and the work that waited with it.
struct FailureReport {
    /// Stands in the log before the result's message, as in "Failed to retrieve tasks: ".
    QString logPrefix;
    /// The negative notification for a network error.
    QString title = QStringLiteral("Request Error");
    QString text = QStringLiteral("Failed to Communicate with Server");
    /// Shows the notification for every kind of failure.
    bool alwaysNotify = false;
    /// For work in the background, which must leave the overlay of other work alone.
    bool keepOverlay = false;
    /// For work that goes on after a switch: the notification waits until its organization is current.
    std::optional<QString> organization;
};

void ReportFailure(const GraphQLOutcome& outcome, const FailureReport& report = {});

/// True for a success, whose `ResponseData` is then there. Reports a failure.
[[nodiscard]] bool Accepted(const GraphQLOutcome& outcome, const FailureReport& report = {});

/// The same, but an answer whose `payload` is absent or false has failed too:
/// `if (!Accepted(result, &CreateCommentResponseData::Comment)) co_return;`
template<class T, class Payload>
[[nodiscard]] bool Accepted(const GraphQLResult<T>& result, Payload T::* payload, const FailureReport& report = {})
{
    if (result.IsSuccess && !((*result.ResponseData).*payload)) {
        ReportFailure({.ErrorType = ErrorTypeEnum::SerializationError,
                       .ErrorMessage = "The backend did not carry out the request"},
                      report);
        return false;
    }
    return Accepted(result, report);
}

} // namespace Tillora
