/*
 * Runs the sandbox server as a Node child process and talks to it over blocking sockets. The
 * constructor waits for a line that names the configuration, the control address and the password.
 * After that the control methods go through `Control`, which sends with `Exchange` and parses the
 * JSON answer, while `SignIn` asks the identity server directly. `Shared` keeps one instance for
 * the life of the application object.
 */
#include "support/sandbox/Sandbox.h"

#include "engine/json/Json.h"
#include "engine/net/HttpBody.h"
#include "engine/net/Tls.h"
#include "engine/runtime/Log.h"
#include "support/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>

#include <csignal>
#include <sys/prctl.h>

namespace Json = Engine::Json;

namespace Testing {

// `Requests` and `Issued` read these structs from JSON by the members listed here, so the names
// must match the server's keys, and a new field must be added to its list.
BOOST_DESCRIBE_STRUCT(Sandbox::FormField, (), (name, value, filename, contentType, size))
BOOST_DESCRIBE_STRUCT(Sandbox::Secret, (), (kind, value))
BOOST_DESCRIBE_STRUCT(Sandbox::Request, (),
                      (method, path, search, operation, query, variables, headers, connectionParams, form))

namespace {

/// The first start generates the seed's pictures, media and models.
constexpr int StartTimeoutMs = 180'000;
/// For each step of its end: closing its input, then killing it.
constexpr int EndTimeoutMs = 5'000;

// Being `noreturn`, it lets `AwaitReadyLine` end in a call to it without returning a value.
[[noreturn]] void Fail(const QString& what)
{
    throw std::runtime_error("Sandbox: " + what.toStdString());
}

QString TextAt(Json::Value value, const QString& path)
{
    // "input.title" looks up "input" and then "title" in what that gave. A key that itself
    // contains a dot cannot be reached.
    for (const auto& key : path.split('.'))
        value = value[key.toStdString()];
    return value.ToString();
}

/// In HTTP/1.0, so that the answer is simply all that comes until the server closes.
QByteArray Exchange(const QByteArray& method, const QUrl& url, const Engine::HttpBytes& body)
{
    QTcpSocket socket;
    socket.connectToHost(url.host(), static_cast<quint16>(url.port()));
    if (!socket.waitForConnected())
        Fail(socket.errorString());
    // The request line takes just the path and the query, such as "/requests?operation=X"; the
    // host goes into its own header.
    socket.write(method + ' ' + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.0\r\n");
    socket.write(Engine::Format("Host: {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n", url.authority(),
                                body.contentType, body.data.size())
                     .toUtf8()
                 + body.data);

    QByteArray answer;
    // Ends when the server closes the connection, or after 30 s without data, which is Qt's
    // default wait. If nothing came at all, the check below fails.
    while (socket.waitForReadyRead())
        answer += socket.readAll();
    // The server states its own version, 1.1, although the request said 1.0. Any status from 200
    // to 299 passes.
    if (!answer.startsWith("HTTP/1.1 2"))
        Fail(url.path() + " answered: " + QString::fromUtf8(answer));
    // Skips the headers and the four characters of the blank line that ends them.
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

QByteArray ToJson(const Sandbox::Fault& fault)
{
    Json::Dictionary<Json::Value> members;
    // Leaves out what the test did not set, so that the JSON names just the wanted effects.
    const auto add = [&members](bool given, const char* key, const auto& value) {
        if (given)
            members.emplace_back(key, Json::ToValue(value));
    };
    add(!fault.operation.isEmpty(), "operation", fault.operation);
    add(!fault.path.isEmpty(), "path", fault.path);
    add(true, "count", fault.count);
    add(fault.delayMs > 0, "delayMs", fault.delayMs);
    add(fault.hold, "hold", true);
    add(fault.drop, "drop", true);
    add(fault.status > 0, "status", fault.status);
    add(!fault.error.isEmpty(), "error", Json::Object({{"message", fault.error}, {"code", fault.errorCode}}));
    // Being optional, an empty body can be asked for too, whereas an empty `operation` or `path`
    // counts as not given.
    add(fault.body.has_value(), "body", fault.body);
    // Joins the texts into one array: {"a":1} and {"b":2} become [{"a":1},{"b":2}]. It travels as
    // "body" as well, so a fault sets either `body` or `messages`.
    add(!fault.messages.isEmpty(), "body", Json::Value::Parse(('[' + fault.messages.join(',') + ']').toUtf8()));
    add(fault.keepRefreshToken, "keepRefreshToken", true);
    return Json::Write(members);
}

} // namespace

QString Sandbox::Request::Header(const QString& name) const
{
    // Node gives header names in lower case, so "Authorization" is looked up as "authorization".
    return headers[name.toLower().toStdString()].ToString();
}

QString Sandbox::Request::Variable(const QString& variablePath) const
{
    return TextAt(variables, variablePath);
}

Sandbox& Sandbox::Shared()
{
    static std::unique_ptr<Sandbox> shared;
    if (!shared) {
        shared = std::make_unique<Sandbox>();
        // Ends the server while the application object is being destroyed, rather than with the
        // other statics, when Qt has already shut down. The pointer is then null, so a later
        // application object would get a new sandbox.
        qAddPostRoutine([] { shared.reset(); });
    }
    // Set at each call, not just the first, so the certificate is trusted again even if a test has
    // chosen another file meanwhile.
    if (!Engine::Tls::SetExtraCaFile(shared->Setting("network.extraCaFile")))
        Fail("its certificate cannot be read");
    return *shared;
}

QString Sandbox::SeedId(int kind, int number)
{
    // Kind 3, number 42 gives "5eed0003-0000-4000-8000-000000000042".
    return Engine::Format("5eed{:04}-0000-4000-8000-{:012}", kind, number);
}

Sandbox::Sandbox()
    : process(std::make_unique<QProcess>())
{
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // It shares the test's error output, which a test runner reads until its last writer has gone: it must not outlive
    // the test, even one that crashed.
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Port 0 lets the system choose free ports, so sandboxes of parallel tests do not collide; the
    // real addresses come back in the ready line and the configuration. The last option pairs with
    // the destructor, which closes the input to end the server.
    process->start("node",
                   {SourcePath("sandbox/src/main.js"), "--data-dir", dataFolder.path(), "--port", "0",
                    "--identity-port", "0", "--exit-with-stdin"});
    const Json::Value ready = AwaitReadyLine();
    configPath = ready["config"].ToString();
    controlUrl = ready["control"].ToString();
    password = ready["password"].ToString();

    QFile file(configPath);
    if (!file.open(QIODevice::ReadOnly))
        Fail("it wrote no configuration");
    config = Json::Value::Parse(file.readAll());
}

// The process should be gone before the members are destroyed, as `dataFolder` then deletes the
// directory that the server works in.
Sandbox::~Sandbox()
{
    process->closeWriteChannel();
    if (process->waitForFinished(EndTimeoutMs))
        return;
    Engine::Log::Warning("[Test] The sandbox did not end within {0} ms of its input closing; it is killed",
                         EndTimeoutMs);
    process->kill();
    if (!process->waitForFinished(EndTimeoutMs))
        Engine::Log::Warning("[Test] The sandbox did not end when it was killed; it is left behind");
}

Json::Value Sandbox::AwaitReadyLine()
{
    const QByteArray prefix = "ready ";
    // The time-out starts again with each piece of output, so it limits the silence, not the whole
    // start.
    while (process->waitForReadyRead(StartTimeoutMs)) {
        // An incomplete line stays in the buffer until the rest of it arrives. Lines without the
        // prefix are skipped.
        while (process->canReadLine()) {
            if (const QByteArray line = process->readLine(); line.startsWith(prefix))
                return Json::Value::Parse(line.mid(prefix.size()));
        }
    }
    Fail("it did not start. Has scripts/setup, or `npm ci` in sandbox/, been run?");
}

Json::Value Sandbox::Control(const QByteArray& method, const QString& path, const QByteArray& body) const
{
    const QByteArray answer = Exchange(method, controlUrl + path, Engine::HttpBytes::Json(body));
    // A control that answers without a body gives a null value, as empty text is not JSON to
    // parse.
    return answer.isEmpty() ? Json::Value() : Json::Value::Parse(answer);
}

QString Sandbox::Setting(const QString& path) const
{
    return TextAt(config, path);
}

QByteArray Sandbox::SignIn(const QString& login) const
{
    const QString url = Engine::Format("{}/realms/{}/protocol/openid-connect/token", Setting("identity.baseUrl"),
                                       Setting("identity.realm"));
    return Exchange("POST", url,
                    Engine::HttpBytes::Form({{"client_id", Setting("identity.clientId")},
                                             {"grant_type", "password"},
                                             {"username", login},
                                             {"password", password},
                                             {"scope", "openid"}}));
}

QString Sandbox::Authorization(const QString& login) const
{
    const auto tokens = Json::Value::Parse(SignIn(login));
    // Gives the form "Bearer abc", with the type as the server spelt it.
    return tokens["token_type"].ToString() + ' ' + tokens["access_token"].ToString();
}

void Sandbox::Reset() const
{
    Control("POST", "/reset");
}

void Sandbox::ExpireTokens(bool refreshTokensToo) const
{
    Control("POST", "/expire-tokens", Json::Object({{"refresh", refreshTokensToo}}).Serialize());
}

Json::Value Sandbox::State() const
{
    return Control("GET", "/state");
}

Json::Value Sandbox::As(const QString& login, const QString& organization, const QString& query,
                        const Json::Value& variables) const
{
    const auto body =
        Json::Object({{"login", login}, {"organization", organization}, {"query", query}, {"variables", variables}});
    const Json::Value answer = Control("POST", "/as", body.Serialize());
    // GraphQL reports errors inside a successful HTTP answer, so `Exchange` does not notice them.
    if (const auto errors = answer["errors"]; !errors.IsNull())
        Fail(login + " could not do it: " + QString::fromUtf8(errors.Serialize()));
    return answer["data"];
}

std::vector<Sandbox::Request> Sandbox::Requests(const QString& operation) const
{
    const QString query = operation.isEmpty() ? QString() : "?operation=" + operation;
    return Json::Read<std::vector<Request>>(Control("GET", "/requests" + query));
}

void Sandbox::ClearRequests() const
{
    Control("DELETE", "/requests");
}

std::vector<Sandbox::Secret> Sandbox::Issued() const
{
    return Json::Read<std::vector<Secret>>(Control("GET", "/issued"));
}

int Sandbox::AddFault(const Fault& fault) const
{
    return Json::Read<int>(Control("POST", "/faults", ToJson(fault))["id"]);
}

void Sandbox::ClearFaults() const
{
    Control("DELETE", "/faults");
}

int Sandbox::HeldCount() const
{
    return SumOfFaults("held");
}

int Sandbox::AbandonedCount() const
{
    return SumOfFaults("abandoned");
}

int Sandbox::SumOfFaults(const char* member) const
{
    int sum = 0;
    // Asks the server afresh, so a test can poll it: two faults that hold 2 calls and 1 call give
    // 3.
    for (const auto& fault : Json::Read<std::vector<Json::Value>>(Control("GET", "/faults")))
        sum += Json::Read<int>(fault[member]);
    return sum;
}

int Sandbox::Release(std::optional<int> faultId) const
{
    // Without an id the object stays empty, which stands for all faults.
    const Json::Value which = faultId ? Json::Object({{"id", *faultId}}) : Json::Object();
    return Json::Read<int>(Control("POST", "/release", which.Serialize())["released"]);
}

} // namespace Testing
