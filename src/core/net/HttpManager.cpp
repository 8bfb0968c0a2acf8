/*
 * Sends one POST and flattens the engine's response into an HttpResult, which goes first to the
 * matching callback and then to the awaiting caller.
 */
#include "core/net/HttpManager.h"

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

namespace {

// Empty on success. A cancelled request shares the text of a timeout, so callers cannot tell the
// two apart by the message.
QString MessageFor(const Engine::HttpResponse& response)
{
    using enum Engine::HttpFailure;
    switch (response.failure) {
    case None:
        return {};
    case Status:
        return Format("Request failed with status code {0}: {1}", Engine::HttpStatusName(response.status),
                      response.reason);
    case Connection:
        return "Network or HTTP error occurred.";
    case TimedOut:
    case Cancelled:
        return "The request timed out.";
    default:
        return "An unexpected error occurred.";
    }
}

} // namespace

Async<HttpResult> HttpManager::PostAsync(QString url, Engine::HttpBody content, Callback onSuccess, Callback onFailure,
                                         Engine::Cancellation cancellation)
{
    const auto response = co_await Engine::HttpClient().Send(
        {.url = url, .method = "POST", .body = std::move(content), .cancellation = std::move(cancellation)});

    HttpResult result{.IsSuccess = response.IsSuccess(), .ErrorMessage = MessageFor(response)};
    // An error status is still an answer: it fills the body, code and headers. Exception is set
    // only when none came.
    if (response.IsAnswered()) {
        result.ResponseData = response.Text();
        result.HttpStatusCode = response.status;
        result.Headers = response.headers;
    } else {
        result.Exception = response.error;
    }
    // An empty callback tests false and is skipped; calling it would throw.
    if (const Callback& callback = result.IsSuccess ? onSuccess : onFailure)
        Engine::Guarded("an HTTP callback", [&] { callback(result); });
    co_return result;
}

} // namespace Tillora
