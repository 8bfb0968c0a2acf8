#pragma once

#include "engine/net/Cancellation.h"
#include "engine/net/HttpBody.h"
#include "engine/net/HttpHeaders.h"
#include "engine/runtime/Async.h"

namespace Engine {

struct HttpRequest {
    /// http or https; any other address fails without being opened.
    QString url;
    /// When empty: POST with a body, else GET.
    QByteArray method;
    HttpHeaders headers;
    HttpBody body;
    /// Streams a successful answer to this file, whose folder is made if need be. The file appears whole or not at all.
    QString saveTo;
    /// The limit for the size of the answer; 0 for none.
    qint64 maxBytes = 0;
    /// The limit for the whole exchange, in the clock's real seconds; 0 for none.
    double timeoutSeconds = 0;
    /// The limit for a stretch in which no byte moves; 0 for none.
    double stallSeconds = 100;
    /// From 0 to 1, whenever the size is known.
    std::function<void(double)> onDownloadProgress;
    std::function<void(double)> onUploadProgress;
    Cancellation cancellation;
};

enum class HttpFailure {
    None,
    /// The server answered with a status outside 2xx.
    Status,
    /// No whole answer came: the host, the connection or its certificate failed.
    Connection,
    TimedOut,
    Cancelled,
    /// The address is not http(s), or a header value has a line break.
    InvalidRequest,
    /// A local file could not be read or written.
    File,
    /// The answer is longer than `maxBytes`.
    TooLarge,
};

struct HttpResponse {
    bool IsSuccess() const { return failure == HttpFailure::None; }
    /// True when a whole answer came, whatever its status.
    bool IsAnswered() const { return IsSuccess() || failure == HttpFailure::Status; }
    QString Text() const { return QString::fromUtf8(body); }

    HttpFailure failure = HttpFailure::None;
    /// What went wrong, such as "HTTP/1.1 404 Not Found". It never holds the address, so it can be logged.
    QString error;
    /// 0 unless the request was answered.
    int status = 0;
    QString reason;
    HttpHeaders headers;
    /// Decompressed. Empty when it went to `saveTo`.
    QByteArray body;
};

/// Sends requests over the process's shared connections. Failures are results: nothing here throws.
/// `co_await HttpClient().Get(url)` is all that a single request takes; the client need not outlive it.
class HttpClient {
public:
    Async<HttpResponse> Send(HttpRequest request) const;
    Async<HttpResponse> Get(const QString& url) const { return Send({.url = url}); }
    Async<HttpResponse> Post(const QString& url, HttpBody body) const
    {
        return Send({.url = url, .body = std::move(body)});
    }

    /// Sent with each request that does not set them itself.
    HttpHeaders defaultHeaders;
    /// The limit for each request that sets none itself, in the clock's real seconds; 0 for none.
    double timeoutSeconds = 0;
};

/// A status as one word, such as "NotFound"; its number when it has no name.
QString HttpStatusName(int status);

} // namespace Engine
