/*
 * Posts forms to the identity server and turns the response into an `IdentityAnswer`. Both entry
 * points go through `Send`, which awaits the response and then runs the chosen interpreter on a
 * worker. `InterpretTokens` builds on `Interpret` and reads tokens only from a response that
 * succeeded.
 */
#include "identity/IdentityRequests.h"

#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/runtime/Worker.h"

namespace Tillora::IdentityRequests {
namespace {

namespace Json = Engine::Json;
using Outcome = IdentityAnswer::Outcome;

/// A server may quote what it was sent.
QString WithoutSecrets(QString text, const Form& form)
{
    static const QStringList secretFields{"code", "code_verifier", "refresh_token", "password"};
    for (const auto& [name, value] : form) {
        // Replacing an empty text would insert the stars throughout the body, so empty values are
        // skipped.
        if (secretFields.contains(name) && !value.isEmpty())
            text.replace(value, "***");
    }
    return text;
}

QString ErrorCodeOf(const QByteArray& body)
{
    try {
        // A body that is not JSON, such as an HTML error page, gives an empty code; the failure is
        // still reported with its status.
        return Json::Value::Parse(body)["error"].ToString();
    } catch (const Json::Error&) {
        return {};
    }
}

IdentityAnswer Interpret(const Engine::HttpResponse& response, const Form& form)
{
    if (response.IsSuccess())
        return {.status = response.status};
    return {.outcome = Outcome::Failed,
            .error = response.error,
            .status = response.status,
            .body = WithoutSecrets(response.Text(), form),
            .errorCode = ErrorCodeOf(response.body)};
}

IdentityAnswer InterpretTokens(const Engine::HttpResponse& response, const Form& form)
{
    IdentityAnswer answer = Interpret(response, form);
    if (!answer.Succeeded())
        return answer;
    try {
        answer.credentials = Json::Read<KeycloakCredentials>(response.body);
        if (!answer.credentials.access_token.isEmpty())
            return answer;
        answer.error = "The answer holds no access token.";
    } catch (const Json::Error& failure) {
        // The reader's own message may quote the answer, and so a token.
        answer.error = failure.path.isEmpty() ? "The answer is no JSON object."
                                              : Format("The answer's '{0}' has the wrong type.", failure.path);
    }
    // `status` stays that of the successful response, so callers must recognise this case by
    // `outcome`.
    answer.outcome = Outcome::Unreadable;
    return answer;
}

// The parameters are taken by value because the coroutine still needs them after it has been
// suspended, when the caller's arguments may be gone.
Async<IdentityAnswer> Send(QString url, Form form, double timeoutSeconds, decltype(&Interpret) interpret)
{
    const auto response = co_await Engine::HttpClient().Send(
        {.url = url, .body = Engine::HttpBytes::Form(form), .timeoutSeconds = timeoutSeconds});
    // The lambda copies the response and the form, so the worker does not depend on this
    // coroutine's frame.
    co_return co_await Engine::RunOnWorker([=] { return interpret(response, form); });
}

} // namespace

Async<IdentityAnswer> Post(QString url, Form form, double timeoutSeconds)
{
    return Send(std::move(url), std::move(form), timeoutSeconds, Interpret);
}

Async<IdentityAnswer> PostForTokens(QString url, Form form, double timeoutSeconds)
{
    return Send(std::move(url), std::move(form), timeoutSeconds, InterpretTokens);
}

} // namespace Tillora::IdentityRequests
