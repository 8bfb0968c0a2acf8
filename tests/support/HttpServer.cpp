/*
 * Answers HTTP requests from handlers that tests register by path, and can stop halfway through a
 * body to imitate slow or broken connections. `Accept` gathers each connection's bytes until
 * `Parse` finds a whole request, then `Respond` records it, asks the handler and writes the
 * answer. An unfinished answer leaves a closure in `held`, which `Release` or `Cut` later runs.
 * Everything happens in signal handlers, so the test's event loop must turn for an answer to go
 * out.
 */
#include "support/HttpServer.h"

#include "engine/net/Http.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>

namespace Testing {
namespace {

/// Nothing until `received` holds a whole request.
std::optional<HttpServer::Request> Parse(const QByteArray& received)
{
    const auto headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return {};
    QStringList lines = QString::fromUtf8(received.left(headEnd)).split("\r\n");
    const QString firstLine = lines.takeFirst();
    // For "GET /a?b=1 HTTP/1.1" the target is "/a?b=1", the path "/a" and the query "b=1".
    const QString target = firstLine.section(' ', 1, 1);
    HttpServer::Request request{firstLine.section(' ', 0, 0), target.section('?', 0, 0), target.section('?', 1)};
    // The second section runs to the end of the line, so a value with a colon, such as a host and
    // port, stays whole.
    for (const auto& line : lines)
        request.headers.Set(line.section(':', 0, 0), line.section(':', 1).trimmed());

    const auto bodyStart = headEnd + 4;
    // Without a Content-Length the request is complete as soon as its head is.
    if (received.size() - bodyStart < request.headers.Find("Content-Length").value_or("0").toLongLong())
        return {};
    request.body = received.mid(bodyStart);
    return request;
}

QByteArray HeadOf(const HttpServer::Answer& answer)
{
    // Matches the empty place between a small and a capital letter, so "NotFound" becomes "Not
    // Found".
    static const QRegularExpression wordStart("(?<=[a-z])(?=[A-Z])");
    const QString reason = Engine::HttpStatusName(answer.status).replace(wordStart, " ");
    // The length is that of the full body even when less is sent, which lets the client notice a
    // cut answer.
    const Engine::HttpHeaders framing{{"Connection", "close"}, {"Content-Length", QString::number(answer.body.size())}};
    QString head = QString("HTTP/1.1 %1 %2\r\n").arg(answer.status).arg(reason);
    for (const auto& [name, value] : framing.With(answer.headers))
        head += name + ": " + value + "\r\n";
    return head.toUtf8() + "\r\n";
}

} // namespace

HttpServer::HttpServer()
{
    // No port is given, so the system picks a free one, which `Url` then asks for.
    if (!server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("the test server cannot listen: " + server.errorString().toStdString());
    QObject::connect(&server, &QTcpServer::newConnection, [this] { Accept(); });
}

HttpServer::~HttpServer() = default;

QString HttpServer::Url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(server.serverPort()) + path;
}

QString HttpServer::UnreachableUrl()
{
    return "http://127.0.0.1:1/";
}

void HttpServer::On(const QString& path, Answer answer)
{
    On(path, [answer = std::move(answer)](const Request&) { return answer; });
}

void HttpServer::On(const QString& path, std::function<Answer(const Request&)> handler)
{
    handlers.insert(path, std::move(handler));
}

void HttpServer::Release()
{
    // The list is emptied first because a trickled answer puts its next step into `held` while
    // this loop runs.
    for (const auto& finish : std::exchange(held, {}))
        finish(true);
}

void HttpServer::Cut()
{
    for (const auto& finish : std::exchange(held, {}))
        finish(false);
}

void HttpServer::Accept()
{
    // One signal can stand for several waiting connections.
    while (auto* socket = server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, received = QByteArray()]() mutable {
            received += socket->readAll();
            if (const auto request = Parse(received)) {
                received.clear();
                Respond(socket, *request);
            }
        });
    }
}

void HttpServer::Respond(QTcpSocket* socket, const Request& request)
{
    requests.push_back(request);
    // An unknown path yields an empty function, which leads to the 404.
    const auto handler = handlers.value(request.path);
    const Answer answer = handler ? handler(request) : Answer{.body = "No such page", .status = 404};
    const QByteArray body = request.method == "HEAD" ? QByteArray() : answer.body;
    if (answer.trickle)
        return Trickle(socket, HeadOf(answer) + body.left(1), body.mid(1));

    // Of a held body of 5 bytes, 2 go now and 3 later. A plain answer has 0 here and is sent whole
    // by `finish` at once.
    const auto half = answer.hold || answer.drop ? body.size() / 2 : 0;
    socket->write(HeadOf(answer) + body.left(half));
    // The client may hang up before the release, and the socket is then deleted, hence the guarded
    // pointer.
    const auto finish = [socket = QPointer(socket), rest = body.mid(half)](bool whole) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState) {
            if (whole)
                socket->write(rest);
            socket->disconnectFromHost();
        }
    };
    if (answer.hold)
        held.push_back(finish);
    else
        finish(!answer.drop);
}

// With "bc" left, one release sends "b" and the next sends "c" and closes the connection.
void HttpServer::Trickle(QTcpSocket* socket, const QByteArray& next, const QByteArray& rest)
{
    socket->write(next);
    if (rest.isEmpty())
        return socket->disconnectFromHost();
    held.push_back([this, socket = QPointer(socket), rest](bool whole) {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        if (whole)
            Trickle(socket, rest.left(1), rest.mid(1));
        else
            socket->disconnectFromHost();
    });
}

} // namespace Testing
