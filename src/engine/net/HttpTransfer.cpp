#include "engine/net/HttpTransfer.h"

#include "engine/net/Inflater.h"
#include "engine/net/Tls.h"
#include "engine/net/Url.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSslConfiguration>

#include <cmath>

namespace Engine {
namespace {

/// What a compressed answer may unfold to when the caller sets no limit: a building's element tree fits, a
/// decompression bomb does not.
constexpr qint64 TrustedDecompressedBytes = 256 << 20;

struct Refusal {
    HttpFailure failure;
    QString error;
};

QNetworkAccessManager& Connections()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager;
        // As the application's child it would go too late: closing its connections needs Qt's TLS backend.
        qAddPostRoutine([] { delete manager; });
    }
    return *manager;
}

QByteArray HeaderValue(const QString& value)
{
    if (value.contains('\r') || value.contains('\n'))
        throw Refusal{HttpFailure::InvalidRequest, "A header value contains a line break"};
    return value.toUtf8();
}

QNetworkRequest Prepare(const HttpRequest& request)
{
    if (!IsWebUrl(request.url))
        throw Refusal{HttpFailure::InvalidRequest, "The address is not a valid http or https URL"};

    QNetworkRequest prepared(request.url);
    prepared.setSslConfiguration(Tls::Configuration());
    // The connections are shared by all users of the process, so they remember nothing.
    prepared.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    prepared.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Qt would hand the credentials to whichever host a redirect names.
    if (request.headers.Contains("Authorization"))
        prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    if (const auto* bytes = std::get_if<HttpBytes>(&request.body))
        prepared.setRawHeader("Content-Type", HeaderValue(bytes->contentType));
    for (const auto& [name, value] : request.headers) {
        // An empty value leaves the field out, also where a default would have set it.
        if (!value.isEmpty() && name.compare("Accept-Encoding", Qt::CaseInsensitive) != 0)
            prepared.setRawHeader(name.toUtf8(), HeaderValue(value));
    }
    // Decoded here rather than by Qt, which drops the length of a compressed answer and so cannot tell a cut-off one.
    prepared.setRawHeader("Accept-Encoding", "gzip, deflate");
    return prepared;
}

std::unique_ptr<QHttpMultiPart> Prepare(const MultipartForm& form)
{
    auto prepared = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const auto& part : form.Parts()) {
        QHttpPart piece;
        piece.setRawHeader("Content-Disposition", part.Disposition());
        if (!part.contentType.isEmpty())
            piece.setRawHeader("Content-Type", HeaderValue(part.contentType));
        if (part.path) {
            auto* source = new QFile(*part.path, prepared.get());
            if (!source->open(QIODevice::ReadOnly))
                throw Refusal{HttpFailure::File, Format("Cannot read {}: {}", *part.path, source->errorString())};
            piece.setBodyDevice(source);
        } else {
            piece.setBody(part.data);
        }
        prepared->append(piece);
    }
    return prepared;
}

/// Takes `handler` by value, since it may cancel the transfer that holds it.
void Report(std::function<void(double)> handler, qint64 moved, qint64 total)
{
    if (handler && total > 0)
        Guarded("a progress handler", [&] { handler(std::min(1.0, static_cast<double>(moved) / total)); });
}

int StatusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool IsSuccess(int status)
{
    return status / 100 == 2;
}

/// Qt at times takes a connection that closes for the end of the answer, whatever length the answer gave.
/// `received` counts the bytes as they came, before any decoding.
bool WasCutOff(const QNetworkReply& reply, qint64 received)
{
    const int status = StatusOf(reply);
    const bool hasBody =
        reply.operation() != QNetworkAccessManager::HeadOperation && status >= 200 && status != 204 && status != 304;
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    return hasBody && length.isValid() && received < length.toLongLong();
}

/// Qt reports error statuses as errors too; they have codes of their own, from 201 up.
bool WasAnswered(const QNetworkReply& reply)
{
    const int status = StatusOf(reply);
    if (reply.error() == QNetworkReply::NoError)
        return status != 0;
    return status >= 400 && reply.error() >= QNetworkReply::ContentAccessDenied;
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request)
    : request(std::move(request))
{
}

HttpTransfer::~HttpTransfer()
{
    Release();
}

Async<HttpResponse> HttpTransfer::Start()
{
    const auto cancel = [this] { Fail(HttpFailure::Cancelled, "Request aborted"); };
    if (request.cancellation.IsCancelled()) {
        cancel();
        return done.Awaitable();
    }
    try {
        Open();
        Observe();
        cancelHandler = request.cancellation.OnCancelled().Add(this, cancel);
        startTime = lastActivity = Clock::RealTime();
        Watch(this);
    } catch (const Refusal& refusal) {
        Fail(refusal.failure, refusal.error);
    }
    return done.Awaitable();
}

void HttpTransfer::Open()
{
    const QNetworkRequest prepared = Prepare(request);
    const bool hasBody = !std::holds_alternative<std::monostate>(request.body);
    const QByteArray method = !request.method.isEmpty() ? request.method : QByteArray(hasBody ? "POST" : "GET");
    auto& connections = Connections();

    // Qt follows redirects properly only for the methods that it knows by their own calls.
    if (const auto* form = std::get_if<MultipartForm>(&request.body)) {
        auto parts = Prepare(*form);
        reply = method == "POST" ? connections.post(prepared, parts.get())
                                 : connections.sendCustomRequest(prepared, method, parts.get());
        parts.release()->setParent(reply);
    } else if (const auto* bytes = std::get_if<HttpBytes>(&request.body)) {
        reply = method == "POST" ? connections.post(prepared, bytes->data)
                                 : connections.sendCustomRequest(prepared, method, bytes->data);
    } else if (method == "GET") {
        reply = connections.get(prepared);
    } else {
        reply = method == "HEAD" ? connections.head(prepared) : connections.sendCustomRequest(prepared, method);
    }
}

void HttpTransfer::Observe()
{
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        lastActivity = Clock::RealTime();
        Report(request.onUploadProgress, sent, total);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (received == 0) // a redirect brings headers of its own, and no body
            inflater = Inflater::For(reply->rawHeader("Content-Encoding"),
                                     request.maxBytes > 0 ? request.maxBytes : TrustedDecompressedBytes);
    });
    connect(reply, &QNetworkReply::readyRead, this, &HttpTransfer::Receive);
    connect(reply, &QNetworkReply::finished, this, &HttpTransfer::Conclude);
}

void HttpTransfer::Receive()
{
    lastActivity = Clock::RealTime();
    if (!Take(reply->readAll()))
        return;
    // Counted here, because Qt's own signal leaves out steps.
    Report(request.onDownloadProgress, received, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
}

bool HttpTransfer::Take(const QByteArray& wire)
{
    const auto fail = [this](HttpFailure failure, const QString& error) {
        Fail(failure, error);
        return false;
    };
    const auto tooLarge = [&] { return fail(HttpFailure::TooLarge, "The answer is too large"); };
    const auto cannotWrite = [&] {
        return fail(HttpFailure::File, Format("Cannot write {}: {}", request.saveTo, file->errorString()));
    };

    received += wire.size();
    if (!inflater) {
        if (request.maxBytes > 0 && received > request.maxBytes)
            return tooLarge();
        return Store(wire) || cannotWrite();
    }
    switch (inflater->Inflate(wire, [this](const QByteArray& piece) { return Store(piece); })) {
    case Inflater::Result::Ok:
        return true;
    case Inflater::Result::Corrupt:
        return fail(HttpFailure::Connection, "The compressed answer is corrupt");
    case Inflater::Result::TooLarge:
        return tooLarge();
    case Inflater::Result::Refused:
        break;
    }
    return cannotWrite();
}

bool HttpTransfer::Store(const QByteArray& bytes)
{
    if (request.saveTo.isEmpty() || !IsSuccess(StatusOf(*reply))) {
        constexpr qint64 MostReserved = 64 << 20; // the length is only the server's word
        if (body.isEmpty() && !bytes.isEmpty())
            body.reserve(
                std::clamp<qint64>(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), 0, MostReserved));
        body += bytes;
        return true;
    }
    if (!file) {
        QFileInfo(request.saveTo).dir().mkpath(".");
        file = std::make_unique<QSaveFile>(request.saveTo);
        if (!file->open(QIODevice::WriteOnly))
            return false;
    }
    return file->write(bytes) == bytes.size();
}

void HttpTransfer::Conclude()
{
    if (!WasAnswered(*reply))
        return Fail(HttpFailure::Connection, reply->errorString().replace(reply->url().toString(), "the address"));
    if (!Take(reply->readAll()))
        return;
    if (WasCutOff(*reply, received) || (inflater && inflater->IsUnfinished()))
        return Fail(HttpFailure::Connection, "The connection closed before the whole answer came");
    // An empty download still makes its file.
    if (!Store({}) || (file && !file->commit()))
        return Fail(HttpFailure::File, Format("Cannot write {}: {}", request.saveTo, file->errorString()));

    HttpResponse response{
        .status = StatusOf(*reply),
        .reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
        .body = std::move(body),
    };
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.Set(QString::fromUtf8(name), QString::fromUtf8(value));
    if (inflater) // it measured the bytes on the wire, not the body
        response.headers.Remove("Content-Length");
    if (!IsSuccess(response.status)) {
        response.failure = HttpFailure::Status;
        response.error = Format("HTTP/1.1 {} {}", response.status, response.reason).trimmed();
    }
    Finish(std::move(response));
}

void HttpTransfer::Fail(HttpFailure failure, const QString& error)
{
    Finish({.failure = failure, .error = error});
}

void HttpTransfer::Finish(HttpResponse response)
{
    Release();
    const auto kept = done; // the caller resumes in here, and destroys this transfer
    kept.Resolve(std::move(response));
}

void HttpTransfer::Release()
{
    cancelHandler.Cancel();
    file.reset();
    if (!reply)
        return;
    reply->disconnect(this);
    // Not at once: this can be inside one of the reply's own signals.
    QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    reply->deleteLater();
    reply = nullptr;
}

double HttpTransfer::SecondsLeft() const
{
    const auto left = [](double since, double limit) {
        return limit > 0 ? since + limit - Clock::RealTime() : INFINITY;
    };
    return std::min(left(startTime, request.timeoutSeconds), left(lastActivity, request.stallSeconds));
}

Async<> HttpTransfer::Watch(Ref<HttpTransfer> transfer)
{
    constexpr double Tolerance = 1e-3;
    while (transfer && std::isfinite(transfer->SecondsLeft())) {
        co_await RealSeconds(transfer->SecondsLeft());
        if (transfer && transfer->SecondsLeft() < Tolerance)
            transfer->Fail(HttpFailure::TimedOut, "Request timeout");
    }
}

} // namespace Engine
