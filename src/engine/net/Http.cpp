/*
 * Completes each request with the client's defaults and runs it in a transfer of its own; it also
 * names status codes.
 */
#include "engine/net/Http.h"

#include "engine/net/HttpTransfer.h"

#include <QHash>

namespace Engine {
namespace {

Async<HttpResponse> Exchange(HttpRequest request)
{
    HttpTransfer transfer(std::move(request));
    // The transfer lives in this coroutine's frame, so the wait has to happen here: returning the
    // inner task would destroy the transfer at once.
    co_return co_await transfer.Start();
}

} // namespace

Async<HttpResponse> HttpClient::Send(HttpRequest request) const
{
    // The request's own fields win. An empty one also replaces the default, and the transfer then
    // leaves that field out.
    request.headers = defaultHeaders.With(request.headers);
    if (request.timeoutSeconds <= 0)
        request.timeoutSeconds = timeoutSeconds;
    // This method is no coroutine: it has finished reading the client by now, so the client may go
    // while the exchange runs.
    return Exchange(std::move(request));
}

QString HttpStatusName(int status)
{
    static const QHash<int, QString> names{
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {204, "NoContent"},
        {206, "PartialContent"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {422, "UnprocessableEntity"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
    };
    return names.value(status, QString::number(status));
}

} // namespace Engine
