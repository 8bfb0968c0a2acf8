#pragma once

#include "engine/net/Http.h"

#include <QPointer>

class QNetworkReply;
class QSaveFile;

namespace Engine {

class Inflater;

/// One request on its way, for `HttpClient`. Destroying it breaks the request off.
class HttpTransfer : public QObject {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer() override;

    Async<HttpResponse> Start();

private:
    void Open();
    void Observe();
    void Receive();
    /// Takes bytes as they came over the wire. False when that failed the transfer, which may be gone.
    bool Take(const QByteArray& wire);
    bool Store(const QByteArray& bytes);
    void Conclude();
    void Fail(HttpFailure failure, const QString& error);
    void Finish(HttpResponse response);
    void Release();

    double SecondsLeft() const;
    static Async<> Watch(Ref<HttpTransfer> transfer);

    HttpRequest request;
    Completion<HttpResponse> done;
    Subscription cancelHandler;
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QSaveFile> file;
    std::unique_ptr<Inflater> inflater;
    QByteArray body;
    qint64 received = 0;
    double startTime = 0;
    double lastActivity = 0;
};

} // namespace Engine
