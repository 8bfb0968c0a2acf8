#pragma once

#include "engine/net/HttpHeaders.h"

#include <QHash>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

namespace Testing {

/// A plain HTTP server on the test's own event loop. A path that has no answer gets a 404.
class HttpServer {
public:
    struct Request {
        QString method;
        QString path;
        QString query;
        Engine::HttpHeaders headers;
        QByteArray body;
    };

    struct Answer {
        QByteArray body;
        int status = 200;
        Engine::HttpHeaders headers;
        /// Sends the head and half of the body, and the rest on `Release`.
        bool hold = false;
        /// Sends the head and half of the body, then closes the connection.
        bool drop = false;
        /// Sends the body a byte at a time: the head with the first byte, then one more on each `Release`.
        bool trickle = false;
    };

    HttpServer();
    ~HttpServer();

    QString Url(const QString& path = "/") const;
    /// An address at which nothing listens.
    static QString UnreachableUrl();

    void On(const QString& path, Answer answer);
    void On(const QString& path, std::function<Answer(const Request&)> handler);
    /// Ends the answers that are held.
    void Release();
    /// Closes the connections of the answers that are held, without the rest of their bodies.
    void Cut();

    /// All that came in, oldest first.
    const std::vector<Request>& Requests() const { return requests; }

private:
    void Accept();
    void Respond(QTcpSocket* socket, const Request& request);
    void Trickle(QTcpSocket* socket, const QByteArray& next, const QByteArray& rest);

    QHash<QString, std::function<Answer(const Request&)>> handlers;
    std::vector<Request> requests;
    /// Each finishes its answer, or with `false` only closes its connection.
    std::vector<std::function<void(bool)>> held;
    QTcpServer server;
};

} // namespace Testing
