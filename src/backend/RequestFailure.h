#pragma once

#include "backend/Results.h"

namespace Tillora {

/// How a failed request is reported. Every failure of what the user asked for is told: a lost connection, a refusal
/// and an HTTP error alike. Whatever the failure, the loading overlay is hidden. An answer that came after its
/// session or organization had ended never gets here: the gateway drops it, and the work that waited with it.
struct FailureReport {
    /// Stands in the log before the result's message, as in "Failed to retrieve tasks: ".
    QString logPrefix;
    QString title = QStringLiteral("Request Error");
    /// What the negative notification says of any failure. Unset, a lost connection is "Failed to Communicate with
    /// Server", and any other failure `RefusedText`.
    std::optional<QString> text;
    /// Said of a failure other than a lost connection, in place of `text`.
    std::optional<QString> refusal;
    /// For a refresh in the background, which no screen waits on: only a lost connection is told.
    bool background = false;
    /// For work in the background, which must leave the overlay of other work alone.
    bool keepOverlay = false;
    /// For work that goes on after a switch: the notification waits until its organization is current.
    std::optional<QString> organization;
};

inline const QString LostConnectionText = QStringLiteral("Failed to Communicate with Server");
inline const QString RefusedText = QStringLiteral("The server could not carry out the request.");

/// What the notification says of this failure; nothing when it is only logged.
std::optional<QString> ToldText(const GraphQLOutcome& outcome, const FailureReport& report);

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

/// The backend refused the user himself, also after the gateway tried to renew his token: he has been signed out, or
/// is no member of the organization. What follows tells that once, so a load says nothing more of it; what the user
/// was saving still tells what it lost, which the sign-out cannot name.
bool IsRefusedUser(const GraphQLOutcome& outcome);

/// The codes that the gateway adds to a refusal with a renewed token, once the user's list of organizations has shown
/// whether he is still a member. No member: nothing of it is told, for the organization is left, and whatever the
/// user did there with it. Still a member: the backend refused that record, and it is told like any other refusal.
inline const QString NoMemberCode = QStringLiteral("NoMember");
inline const QString StillMemberCode = QStringLiteral("StillMember");
bool IsNoMember(const GraphQLOutcome& outcome);

/// The backend has this already: the user that a join would add is a member.
bool IsAlreadyDone(const GraphQLOutcome& outcome);

/// The backend knows no such record: a colleague has deleted it.
bool IsGone(const GraphQLOutcome& outcome);

} // namespace Tillora
